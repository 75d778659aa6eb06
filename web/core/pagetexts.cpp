// The page's own texts, which the window does not have: listed here so that
// the translations' tools collect them into the same .ts files, from which
// the page looks them up by this context and English source.
#define QT_TRANSLATE_NOOP(context, text) text

extern const char* const PageTexts[];
const char* const PageTexts[] = {
    QT_TRANSLATE_NOOP("Page", "The lesson has ended. This page may be closed."),
    QT_TRANSLATE_NOOP("Page", "the browser's storage"),
    QT_TRANSLATE_NOOP("Page", "pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'."),
    QT_TRANSLATE_NOOP("Page", "%1 takes nothing, 1 or 0, not '%2'."),
    QT_TRANSLATE_NOOP("Page", "lang: '%1' is not one of the page's languages."),
    QT_TRANSLATE_NOOP("Sound", "this browser has no Web Audio"),
};
