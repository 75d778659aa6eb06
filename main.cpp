#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Every animation step repaints a few small rectangles. Through shared
    // memory the X11 backing store waits for the server to finish each one,
    // a round trip per step that more than doubles the time of a run; plain
    // image requests are cheaper at this size. Anyone who sets it keeps theirs.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");

    QApplication app(argc, argv);
    Form1 form;
    form.show();
    return app.exec();
}
