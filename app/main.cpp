#include "Unit1.h"
#include "commandline.h"
#include "displayguard.h"
#include "programidentity.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv))
        return *exitCode;
    DisplayGuard display(argv[0]);
    TApplication application(argc, argv);
    display.Opened();
    IdentifyProgram();
    application.CreateForm(Form1);
    return application.Run();
}
