/*
 * Answers the command line if it calls for an answer, and otherwise opens the application, creates
 * its form and runs the event loop.
 */
#include "Unit1.h"
#include "commandline.h"
#include "platformstart.h"
#include "programidentity.h"

int main(int argc, char** argv) {
    if (const std::optional<CommandLineAnswer> answer =
            ReadCommandLine(CommandLineArguments(argc, argv)))
        return GiveCommandLineAnswer(*answer, argc, argv);
    const std::unique_ptr<TApplication> application = OpenApplication(argc, argv);
    IdentifyProgram();
    application->CreateForm(Form1);
    return application->Run();
}
