// Widget lookup by name: relative operators, "self", root-shell names and a best-match
// descent with tight and loose bindings.
#include "XmtAppResources.h"
#include "XmtPrivate.h"

#include <X11/CompositeP.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Longest word accepted between the braces of "^{word}".
const size_t maxBracedWord = 99;
const int initialDepthLimit = 10000;

struct Component {
    bool loose;        // preceded by "*"
    std::string name;  // "?" matches any child
};

// Children of w in search order: composite children, then pop-up children.
std::vector<Widget> childrenOf(Widget w)
{
    std::vector<Widget> out;
    if (XtIsComposite(w)) {
        CompositeWidget cw = reinterpret_cast<CompositeWidget>(w);
        for (Cardinal i = 0; i < cw->composite.num_children; ++i)
            out.push_back(cw->composite.children[i]);
    }
    if (XtIsWidget(w)) {
        for (Cardinal i = 0; i < w->core.num_popups; ++i) out.push_back(w->core.popup_list[i]);
    }
    return out;
}

bool hasChildNamed(Widget w, const std::string &name)
{
    std::vector<Widget> kids = childrenOf(w);
    for (Widget c : kids)
        if (name == XtName(c)) return true;
    for (Widget c : kids)
        if (name == XtClass(c)->core_class.class_name) return true;
    return false;
}

bool classNamed(Widget w, const char *word)
{
    for (WidgetClass wc = XtClass(w); wc; wc = wc->core_class.superclass)
        if (strcmp(wc->core_class.class_name, word) == 0) return true;
    return false;
}

void search(Widget w, const std::vector<Component> &comps, size_t index, int depth, Widget &best,
            int &bestDepth)
{
    if (index == comps.size()) {
        if (depth < bestDepth) {
            best = w;
            bestDepth = depth;
        }
        return;
    }
    if (depth + 1 >= bestDepth) return;  // nothing below can beat the best found
    const Component &comp = comps[index];
    std::vector<Widget> kids = childrenOf(w);
    for (Widget c : kids)
        if (comp.name == "?" || comp.name == XtName(c))
            search(c, comps, index + 1, depth + 1, best, bestDepth);
    for (Widget c : kids)
        if (comp.name == XtClass(c)->core_class.class_name)
            search(c, comps, index + 1, depth + 1, best, bestDepth);
    if (comp.loose)
        for (Widget c : kids) search(c, comps, index, depth + 1, best, bestDepth);
}

// Splits "a.b*c" into components with their bindings; false on an empty component.
bool splitComponents(const char *s, std::vector<Component> &out)
{
    bool loose = false;
    bool pendingBinding = true;
    std::string current;
    for (const char *p = s;; ++p) {
        if (*p == '.' || *p == '*' || *p == '\0') {
            if (!current.empty()) {
                out.push_back(Component{loose, current});
                current.clear();
                loose = false;
                pendingBinding = false;
            } else if (!pendingBinding && *p != '\0') {
                // a binding directly after a binding: "a.*b" counts as loose
            }
            if (*p == '\0') break;
            if (*p == '*') loose = true;
            pendingBinding = true;
        } else {
            current += *p;
        }
    }
    return !out.empty();
}

Widget nameBelow(Widget start, const std::vector<Component> &comps, size_t from)
{
    if (from >= comps.size()) return start;
    Widget best = nullptr;
    int bestDepth = initialDepthLimit;
    std::vector<Component> rest(comps.begin() + static_cast<long>(from), comps.end());
    search(start, rest, 0, 0, best, bestDepth);
    return best;
}

// Applies one relative operator.
Widget applyOperator(const std::string &op, Widget w)
{
    if (!w) return nullptr;
    if (op == "^") return XtParent(w) ? XtParent(w) : w;
    if (op == "~") return xmt::nearestShell(w);
    if (op.size() > 1 && op[0] == '^') {  // "^{word}"
        std::string word = op.substr(2, op.size() - 3);
        for (Widget a = XtParent(w); a; a = XtParent(a))
            if (word == XtName(a)) return a;
        for (Widget a = XtParent(w); a; a = XtParent(a))
            if (classNamed(a, word.c_str())) return a;
        return nullptr;
    }
    return w;  // "."
}

}  // namespace

Widget XmtNameToWidget(Widget reference, const char *name)
{
    if (!reference || !name) return nullptr;

    if (name[0] == '.' || name[0] == '^' || name[0] == '~') {
        std::vector<std::string> ops;
        const char *p = name;
        while (*p == '.' || *p == '^' || *p == '~') {
            if (*p == '^' && p[1] == '{') {
                const char *close = strchr(p + 2, '}');
                if (!close) return nullptr;
                if (static_cast<size_t>(close - (p + 2)) > maxBracedWord) return nullptr;
                ops.emplace_back(p, static_cast<size_t>(close - p + 1));
                p = close + 1;
            } else {
                if (*p != '.') ops.emplace_back(1, *p);
                ++p;
            }
        }
        Widget w = reference;
        for (size_t i = ops.size(); i-- > 0;) {
            w = applyOperator(ops[i], w);
            if (!w) return nullptr;
        }
        if (*p == '\0') return w;
        std::vector<Component> comps;
        if (!splitComponents(p, comps)) return nullptr;
        return nameBelow(w, comps, 0);
    }

    std::vector<Component> comps;
    if (!splitComponents(name, comps)) return nullptr;
    if (name[0] == '*') return nameBelow(xmt::rootShell(reference), comps, 0);

    const std::string &first = comps[0].name;
    if (first == "self") return nameBelow(reference, comps, 1);
    Widget parent = XtParent(reference);
    if (parent && hasChildNamed(parent, first)) return nameBelow(parent, comps, 0);
    if (!hasChildNamed(reference, first)) {
        Widget root = XmtLookupRootShell(XrmStringToQuark(first.c_str()));
        if (!root) return nullptr;
        return nameBelow(root, comps, 1);
    }
    return nameBelow(reference, comps, 0);
}
