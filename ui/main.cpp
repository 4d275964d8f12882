// The program's entry.
#include "ui/application.h"

int main(int argc, char* argv[]) { return sorbalem::ui::runApplication(argc, argv); }
