// Help files: reading them into named help nodes, looking nodes up, and reading node bodies.
#include "XmtHelp.h"
#include "XmtHelpPrivate.h"

#include "XmtAppResources.h"
#include "XmtFindFile.h"
#include "XmtHash.h"
#include "XmtPrivate.h"

#include <X11/IntrinsicP.h>

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Bodies are read into one allocation, whose size is a Cardinal.
const size_t kMaxBody = UINT_MAX;

std::map<Widget, xmt::HelpState *> &states()
{
    static auto &table = *new std::map<Widget, xmt::HelpState *>;
    return table;
}

// Help files stay open for the life of the program: bodies are read from them on demand.
std::vector<FILE *> &openFiles()
{
    static auto &files = *new std::vector<FILE *>;
    return files;
}

// The files being parsed, outermost first, so that an ".Include" of one of them is refused.
std::vector<std::string> &parsing()
{
    static auto &files = *new std::vector<std::string>;
    return files;
}

void freeList(String *list, int n)
{
    for (int i = 0; i < n; ++i) XtFree(list[i]);
    XtFree((char *)list);
}

void freeNode(XmtHelpNode *node)
{
    if (!node) return;
    XtFree(node->title);
    freeList(node->keywords, node->num_keywords);
    freeList(node->crossrefs, node->num_crossrefs);
    freeList(node->subnodes, node->num_subnodes);
    XtFree(node->body_file);
    XtFree((char *)node);
}

void destroyState(Widget root, XtPointer client, XtPointer)
{
    xmt::HelpState *state = (xmt::HelpState *)client;
    for (XmtHelpNode *node : state->nodes) freeNode(node);
    if (state->context_db && state->context_db_owned) XrmDestroyDatabase(state->context_db);
    states().erase(root);
    delete state;
}

// Reads one line, keeping at most the first 510 characters and dropping the rest of a longer
// line, so that a long line never reads as several. Returns false at the end of the file.
// A zero byte inside a line ends its text but not the line.
bool readLine(FILE *fp, char *buf, size_t size)
{
    size_t len = 0;
    int c = getc(fp);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = getc(fp))
        if (len + 1 < size) buf[len++] = (char)c;
    buf[len] = '\0';
    len = strlen(buf);
    if (len > 0 && buf[len - 1] == '\r') buf[--len] = '\0';
    return true;
}

bool startsWith(const char *line, const char *word, const char **argument)
{
    size_t n = strlen(word);
    if (strncmp(line, word, n) != 0) return false;
    *argument = line + n;
    return true;
}

const char *skipBlanks(const char *s)
{
    while (*s == ' ' || *s == '\t') ++s;
    return s;
}

String firstWord(const char *s)
{
    s = skipBlanks(s);
    const char *end = s;
    while (*end && *end != ' ' && *end != '\t' && *end != '\r') ++end;
    return XtNewString(std::string(s, end).c_str());
}

// A comma-separated list: blanks before an item are skipped, an item runs to the next comma
// or the end of the line.
void parseList(const char *s, String **list, short *count)
{
    freeList(*list, *count);
    std::vector<std::string> items;
    for (;;) {
        s = skipBlanks(s);
        const char *end = strchr(s, ',');
        if (!end) {
            items.emplace_back(s);
            break;
        }
        items.emplace_back(s, end);
        s = end + 1;
    }
    *count = (short)items.size();
    *list = (String *)XtCalloc((Cardinal)items.size(), sizeof(String));
    for (size_t i = 0; i < items.size(); ++i) (*list)[i] = XtNewString(items[i].c_str());
}

void registerNode(Widget w, const char *name, XmtHelpNode *node)
{
    XmtAppResources *record = XmtGetAppResources(w);
    if (!record->helpNodes) record->helpNodes = XmtHashTableCreate(5);
    xmt::helpState(w)->nodes.push_back(node);
    XmtHashTableStore(record->helpNodes, xmt::quarkKey(XrmStringToQuark(name)), (XtPointer)node);
}

void parseOpenFile(Widget w, FILE *fp)
{
    char line[512];
    XmtHelpNode *node = NULL;
    std::string name;
    bool pending = false;  // a line read in a node header, to be taken again outside it
    while (pending || readLine(fp, line, 511)) {
        pending = false;
        const char *arg;
        if (node) {
            if (startsWith(line, ".Title", &arg)) {
                XtFree(node->title);
                arg = skipBlanks(arg);
                size_t len = strlen(arg);
                if (len > 0 && arg[len - 1] == '\r') --len;
                node->title = XtNewString(std::string(arg, len).c_str());
            } else if (startsWith(line, ".Keywords", &arg)) {
                parseList(arg, &node->keywords, &node->num_keywords);
            } else if (startsWith(line, ".Crossrefs", &arg)) {
                parseList(arg, &node->crossrefs, &node->num_crossrefs);
            } else if (startsWith(line, ".Subsections", &arg)) {
                parseList(arg, &node->subnodes, &node->num_subnodes);
            } else if (startsWith(line, ".Format", &arg)) {
                arg = skipBlanks(arg);
                node->format =
                    strncmp(arg, "XmString", 8) == 0 ? XmtHelpFormatXmString : XmtHelpFormatString;
            } else if (startsWith(line, ".Filename", &arg)) {
                node->body_file = firstWord(arg);
                registerNode(w, name.c_str(), node);
                node = NULL;
            } else if (startsWith(line, ".Body", &arg)) {
                long offset = ftell(fp), end = offset;
                for (;;) {
                    long here = ftell(fp);
                    if (!readLine(fp, line, 511)) {
                        // An unclosed body runs to the end of the file.
                        end = ftell(fp);
                        break;
                    }
                    if (strncmp(line, ".End", 4) == 0) {
                        end = here;
                        break;
                    }
                }
                if (offset < 0 || end < offset) {
                    freeNode(node);
                } else {
                    node->file = fp;
                    node->offset = offset;
                    node->length = end - offset;
                    registerNode(w, name.c_str(), node);
                }
                node = NULL;
            } else {
                XmtWarningMsg("XmtHelpParseFile", "badNode",
                              "Node '%s':\n\tExpected .Filename or .Body following .Node",
                              name.c_str());
                freeNode(node);
                node = NULL;
                pending = true;
            }
            continue;
        }
        if (startsWith(line, ".Node", &arg)) {
            String word = firstWord(arg);
            name = word;
            XtFree(word);
            node = (XmtHelpNode *)XtCalloc(1, sizeof(XmtHelpNode));
            node->format = XmtHelpFormatString;
        } else if (startsWith(line, ".Include", &arg)) {
            String file = firstWord(arg);
            XmtHelpParseFile(w, file);
            XtFree(file);
        }
    }
    if (node) {
        XmtWarningMsg("XmtHelpParseFile", "badNode",
                      "Node '%s':\n\tExpected .Filename or .Body following .Node", name.c_str());
        freeNode(node);
    }
}

}  // namespace

namespace xmt {

HelpState *helpState(Widget w)
{
    Widget root = rootShell(w);
    auto it = states().find(root);
    if (it != states().end()) return it->second;
    HelpState *state = new HelpState;
    states()[root] = state;
    XtAddCallback(root, XtNdestroyCallback, destroyState, (XtPointer)state);
    return state;
}

}  // namespace xmt

void XmtHelpParseFile(Widget w, const char *name)
{
    XmtAppResources *record = XmtGetAppResources(w);
    String path =
        name ? XmtFindFile(w, "help", name, ".txt", NULL, record->helpFilePath, XmtSearchEverywhere)
             : NULL;
    FILE *fp = path ? fopen(path, "r") : NULL;
    if (!fp) {
        XmtWarningMsg("XmtHelpParseFile", "notFound", "can't find a readable help file named '%s'",
                      name ? name : "");
        XtFree(path);
        return;
    }
    for (const std::string &open : parsing()) {
        if (open == path) {
            XmtWarningMsg("XmtHelpParseFile", "recursive",
                          "help file '%s' includes itself; include ignored", name);
            fclose(fp);
            XtFree(path);
            return;
        }
    }
    openFiles().push_back(fp);
    parsing().push_back(path);
    XtFree(path);
    parseOpenFile(w, fp);
    parsing().pop_back();
}

XmtHelpNode *XmtHelpLookupNode(Widget w, const char *name)
{
    xmt::HelpState *state = xmt::helpState(w);
    XmtAppResources *record = XmtGetAppResources(w);
    if (!state->help_file_parsed) {
        state->help_file_parsed = true;
        if (record->helpFile) XmtHelpParseFile(w, record->helpFile);
    }
    if (!name || !record->helpNodes) return NULL;
    XtPointer node = NULL;
    if (!XmtHashTableLookup(record->helpNodes, xmt::quarkKey(XrmStringToQuark(name)), &node))
        return NULL;
    return (XmtHelpNode *)node;
}

String XmtHelpNodeGetBody(XmtHelpNode *node)
{
    if (!node) return NULL;
    if (node->body_file) {
        FILE *fp = fopen(node->body_file, "r");
        if (!fp) {
            XmtWarningMsg("XmtHelpNodeGetBody", "fopen", "Can't open file '%s': %s",
                          node->body_file, strerror(errno));
            return NULL;
        }
        struct stat st;
        if (fstat(fileno(fp), &st) != 0) {
            XmtWarningMsg("XmtHelpNodeGetBody", "fstat", "Can't stat file '%s': %s",
                          node->body_file, strerror(errno));
            fclose(fp);
            return NULL;
        }
        size_t size = st.st_size > 0 ? (size_t)st.st_size : 0;
        if (size >= kMaxBody) {  // more than one allocation can hold
            fclose(fp);
            return NULL;
        }
        String body = XtMalloc((Cardinal)(size + 1));
        size_t got = size ? fread(body, 1, size, fp) : 0;
        fclose(fp);
        if (got != size) {
            XtFree(body);
            return NULL;
        }
        body[size] = '\0';
        return body;
    }
    if (!node->file) return NULL;
    if (fseek(node->file, node->offset, SEEK_SET) != 0) {
        XmtWarningMsg("XmtHelpNodeGetBody", "fseek", "fseek: %s", strerror(errno));
        return NULL;
    }
    if (node->length < 0 || (unsigned long)node->length >= kMaxBody) return NULL;
    String body = XtMalloc((Cardinal)(node->length + 1));
    size_t got = node->length ? fread(body, 1, (size_t)node->length, node->file) : 0;
    if (got != (size_t)node->length) {
        XmtWarningMsg("XmtHelpNodeGetBody", "fread", "fread: %s",
                      ferror(node->file) ? strerror(errno) : "unexpected end of file");
        clearerr(node->file);
        XtFree(body);
        return NULL;
    }
    body[node->length] = '\0';
    return body;
}
