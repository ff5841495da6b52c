#include "GrnPath.h"
#include "GrnMessage.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnNode.h"

#include <iostream>

int GrnPath::_counter = 0;

GrnPath::GrnPath() : CodedObject(0), _index(0), _origin(nullptr), _destination(nullptr), _value(0)
{}

GrnPath::~GrnPath() {}

int GrnPath::init(int code, int originCode, int destinationCode)
{
    GrnNetwork *net = GrnNetwork::the();
    setCode(code);
    _origin = net->findNode(originCode);
    if (!_origin) {
        GrnMessage() << "Error:: Unknown origin node <" << originCode << ">. ";
        return -1;
    }
    _destination = net->findNode(destinationCode);
    if (!_destination) {
        GrnMessage() << "Error:: Unknown destination node <" << destinationCode << ">. ";
        return -1;
    }
    _index = _counter++;
    return 0;
}

int GrnPath::addLink(int linkCode)
{
    GrnLink *l = GrnNetwork::the()->findLink(linkCode);
    if (!l) {
        GrnMessage() << "Error:: Unkonwn link code <" << linkCode << ">. ";
        return -1;
    }
    GrnLink *last = lastLink();
    if (last && last->dnNode() != l->upNode()) {
        GrnMessage() << "Error:: Link <" << linkCode << "> is not connected to "
                     << "link <" << last->code() << ">. ";
        return -1;
    }
    _links.append(l);
    return 0;
}

GrnLink *GrnPath::findLink(int code) const
{
    for (int i = 0; i < nLinks(); i++)
        if (link(i)->code() == code) return link(i);
    return nullptr;
}

int GrnPath::originCode() const
{
    return _origin ? _origin->code() : 0;
}

int GrnPath::destinationCode() const
{
    return _destination ? _destination->code() : 0;
}

void GrnPath::registerWithLinks()
{
    for (int i = 0; i < nLinks(); i++) link(i)->addPathPointer(this, i);
}

void GrnPath::write(std::ostream &os) const
{
    if (nLinks() < 1) return;
    os << "  {" << code() << " " << originCode() << " " << destinationCode() << " " << nLinks()
       << "{";
    for (int i = 0; i < nLinks(); i++) os << link(i)->code() << " ";
    os << "}"
       << " "
       << "} # ";
    const char *from = firstLink()->upNode()->name();
    const char *to = lastLink()->dnNode()->name();
    os << (from ? from : "") << "->" << (to ? to : "") << std::endl;
}
