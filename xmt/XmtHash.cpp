// Word-keyed hash table with chained buckets that doubles and halves with its load.
#include "XmtHash.h"

#include <cstdlib>
#include <vector>

namespace {

struct Entry {
    XtPointer key;
    XtPointer value;
    Entry *next;
    bool deleted;  // deleted during a walk; unlinked when the walk ends
};

const int maxExponent = 24;

}  // namespace

struct _XmtHashTableRec {
    int exponent;
    uintptr_t mask;
    std::vector<Entry *> buckets;
    int count;
    int walking;      // depth of running XmtHashTableForEach walks
    bool hasDeleted;  // entries marked deleted during a walk
};

namespace {

inline size_t bucketOf(const _XmtHashTableRec *t, XtPointer key)
{
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) >> 2) & t->mask);
}

void rehash(XmtHashTable t, int exponent)
{
    std::vector<Entry *> old;
    old.swap(t->buckets);
    t->exponent = exponent;
    t->mask = (static_cast<uintptr_t>(1) << exponent) - 1;
    t->buckets.assign(static_cast<size_t>(1) << exponent, nullptr);
    for (Entry *head : old) {
        while (head) {
            Entry *next = head->next;
            size_t b = bucketOf(t, head->key);
            head->next = t->buckets[b];
            t->buckets[b] = head;
            head = next;
        }
    }
}

void growIfFull(XmtHashTable t)
{
    if (static_cast<uintptr_t>(t->count) > t->mask && t->exponent < maxExponent)
        rehash(t, t->exponent + 1);
}

void shrinkIfSparse(XmtHashTable t)
{
    if (static_cast<uintptr_t>(t->count) < t->mask / 2 && t->exponent >= 3)
        rehash(t, t->exponent - 1);
}

Entry *find(XmtHashTable t, XtPointer key)
{
    for (Entry *e = t->buckets[bucketOf(t, key)]; e; e = e->next)
        if (e->key == key && !e->deleted) return e;
    return nullptr;
}

// Unlinks the entries deleted during a walk, then adjusts the size.
void purge(XmtHashTable t)
{
    if (t->hasDeleted) {
        for (Entry *&head : t->buckets) {
            Entry **link = &head;
            while (*link) {
                Entry *e = *link;
                if (e->deleted) {
                    *link = e->next;
                    delete e;
                } else {
                    link = &e->next;
                }
            }
        }
        t->hasDeleted = false;
    }
    // Each deferred deletion or store would have resized on its own: resize once to the result.
    int exponent = t->exponent;
    uintptr_t mask = t->mask;
    while (static_cast<uintptr_t>(t->count) > mask && exponent < maxExponent) {
        ++exponent;
        mask = (mask << 1) | 1;
    }
    while (static_cast<uintptr_t>(t->count) < mask / 2 && exponent >= 3) {
        --exponent;
        mask >>= 1;
    }
    if (exponent != t->exponent) rehash(t, exponent);
}

}  // namespace

XmtHashTable XmtHashTableCreate(int size_exponent)
{
    if (size_exponent < 0) size_exponent = 0;
    if (size_exponent > maxExponent) size_exponent = maxExponent;
    XmtHashTable t = new _XmtHashTableRec;
    t->exponent = size_exponent;
    t->mask = (static_cast<uintptr_t>(1) << size_exponent) - 1;
    t->buckets.assign(static_cast<size_t>(1) << size_exponent, nullptr);
    t->count = 0;
    t->walking = 0;
    t->hasDeleted = false;
    return t;
}

void XmtHashTableDestroy(XmtHashTable t)
{
    if (!t) return;
    for (Entry *head : t->buckets) {
        while (head) {
            Entry *next = head->next;
            delete head;
            head = next;
        }
    }
    delete t;
}

void XmtHashTableStore(XmtHashTable t, XtPointer key, XtPointer value)
{
    if (!t) return;
    if (Entry *e = find(t, key)) {
        e->value = value;
        return;
    }
    size_t b = bucketOf(t, key);
    t->buckets[b] = new Entry{key, value, t->buckets[b], false};
    ++t->count;
    if (t->walking == 0) growIfFull(t);
}

Boolean XmtHashTableLookup(XmtHashTable t, XtPointer key, XtPointer *value_return)
{
    if (!t) return False;
    Entry *e = find(t, key);
    if (!e) return False;
    if (value_return) *value_return = e->value;
    return True;
}

void XmtHashTableDelete(XmtHashTable t, XtPointer key)
{
    if (!t) return;
    size_t b = bucketOf(t, key);
    for (Entry **link = &t->buckets[b]; *link; link = &(*link)->next) {
        Entry *e = *link;
        if (e->key != key || e->deleted) continue;
        --t->count;
        if (t->walking > 0) {
            e->deleted = true;
            t->hasDeleted = true;
        } else {
            *link = e->next;
            delete e;
            shrinkIfSparse(t);
        }
        return;
    }
}

void XmtHashTableForEach(XmtHashTable t, XmtHashTableForEachProc procedure)
{
    if (!t || !procedure) return;
    ++t->walking;
    // Buckets do not move while walking (resizing waits), and deleted entries stay linked
    // until the walk ends, so the chain stays valid across the calls.
    for (size_t b = 0; b < t->buckets.size(); ++b) {
        for (Entry *e = t->buckets[b]; e; e = e->next) {
            if (e->deleted) continue;
            procedure(t, e->key, &e->value);
        }
    }
    if (--t->walking == 0) purge(t);
}

int XmtHashTableCount(XmtHashTable t)
{
    return t ? t->count : 0;
}

int XmtHashTableBuckets(XmtHashTable t)
{
    return t ? static_cast<int>(t->buckets.size()) : 0;
}
