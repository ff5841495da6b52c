// The resource-language lexer: its tokens, argument lists at every "(", the scan to
// delimiters, and the whole text as a callback string.
#include "FuzzSupport.h"

#include "XmtLexer.h"
#include "XmtProcedures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = (fuzz::quiet(), true);
    (void)once;
    std::string text = fuzz::text(data, size);

    static String keywords[] = {(String) "Col", (String) "Row", (String) "String", (String) "of"};
    XmtLexer lexer = XmtLexerCreate(keywords, 4);
    XmtLexerInit(lexer, text.c_str());
    for (int guard = 0; guard < 100000; guard++) {
        XmtLexerToken t = XmtLexerGetToken(lexer);
        if (t == XmtLexerEndOfString) break;
        if (t == XmtLexerLParen) {
            String args[8];
            int n = 0;
            if (XmtParseArgList(lexer, args, 8, &n))
                for (int i = 0; i < n; i++) XtFree(args[i]);
            continue;
        }
        if (t == XmtLexerBar) {
            XmtLexerConsumeToken(lexer);
            XmtLexerScanTo(lexer, ";}", True);
            XmtLexerConsumeToken(lexer);
            continue;
        }
        XmtLexerConsumeToken(lexer);
    }
    XmtLexerDestroy(lexer);

    XmtFreeCallList(XmtParseCallbackString(text.c_str()));
    return 0;
}
