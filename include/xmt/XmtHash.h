// Word-keyed hash table of the tools layer. Keys and values are pointer-sized words: cast
// quarks with (XtPointer)(uintptr_t)quark, pointers as they are.
#pragma once

#include "Xmt.h"

typedef struct _XmtHashTableRec *XmtHashTable;

// Called by XmtHashTableForEach for every entry with the table, the key and the address of
// the stored value (which the procedure may change). The procedure may delete entries
// (any entry, including the current one) and store new ones while the walk runs.
typedef void (*XmtHashTableForEachProc)(XmtHashTable table, XtPointer key, XtPointer *value);

// A table of 2^size_exponent buckets (the exponent is kept within 0 .. 24).
XmtHashTable XmtHashTableCreate(int size_exponent);
void XmtHashTableDestroy(XmtHashTable table);
// Stores value under key, replacing the value of an existing key.
void XmtHashTableStore(XmtHashTable table, XtPointer key, XtPointer value);
// True when key is present; the value is stored at value_return (which may be NULL).
Boolean XmtHashTableLookup(XmtHashTable table, XtPointer key, XtPointer *value_return);
void XmtHashTableDelete(XmtHashTable table, XtPointer key);
void XmtHashTableForEach(XmtHashTable table, XmtHashTableForEachProc procedure);
// Number of entries (for tests and statistics).
int XmtHashTableCount(XmtHashTable table);
// Number of buckets (for tests and statistics).
int XmtHashTableBuckets(XmtHashTable table);
