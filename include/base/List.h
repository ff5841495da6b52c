// List: a doubly linked list that keeps objects sorted by their compare operation, ascending
// (order 1) or descending (order -1). Equal elements keep their insertion order. The list owns
// its items but not the elements they point to.
#pragma once

#include <iostream>

template <class T> class ListItem {
public:
    explicit ListItem(T *data) : _data(data), _prev(nullptr), _next(nullptr) {}
    virtual ~ListItem() {}

    T *data() const { return _data; }
    ListItem *prev() const { return _prev; }
    ListItem *next() const { return _next; }

private:
    template <class U> friend class List;
    ListItem(const ListItem &) = delete;
    ListItem &operator=(const ListItem &) = delete;

    T *_data;
    ListItem *_prev;
    ListItem *_next;
};

template <class T> class List {
public:
    explicit List(int order = 1) : _head(nullptr), _tail(nullptr), _count(0), _order(order)
    {
        if (order != 1 && order != -1)
            std::cerr << "Error::List has to be in ascending (1) or "
                      << "decending (-1) order. " << std::endl;
    }
    virtual ~List() { clear(); }

    // Deletes every item; the elements stay alive.
    virtual void clear()
    {
        ListItem<T> *item = _head;
        while (item != nullptr) {
            ListItem<T> *next = item->_next;
            delete item;
            item = next;
        }
        _head = _tail = nullptr;
        _count = 0;
    }

    ListItem<T> *head() const { return _head; }
    ListItem<T> *tail() const { return _tail; }
    int count() const { return _count; }
    int order() const { return _order; }

    ListItem<T> *insert(T *element)
    {
        ListItem<T> *item = new ListItem<T>(element);
        link(item);
        return item;
    }

    // Links a new item after the last item whose element is not greater (times the order).
    void link(ListItem<T> *item)
    {
        ListItem<T> *at = findPosition(item->_data);
        item->_prev = at;
        if (at != nullptr) {
            item->_next = at->_next;
            at->_next = item;
        } else {
            item->_next = _head;
            _head = item;
        }
        if (item->_next != nullptr)
            item->_next->_prev = item;
        else
            _tail = item;
        ++_count;
    }

    // The last item whose element is not greater than element (times the order); null when
    // every element is greater or the list is empty.
    ListItem<T> *findPosition(T *element) const
    {
        ListItem<T> *item = _tail;
        while (item != nullptr && compare(item->_data, element) > 0) item = item->_prev;
        return item;
    }

    int compare(T *a, T *b) const { return a->compare(b) * _order; }

private:
    List(const List &) = delete;
    List &operator=(const List &) = delete;

    ListItem<T> *_head;
    ListItem<T> *_tail;
    int _count;
    int _order;
};
