#include "Unit1.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.CreateForm(Form1);
    return application.Run();
}
