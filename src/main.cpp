#include "app/commandline.h"

int main(int argc, char **argv)
{
    return strativa::runStrativa(argc, argv);
}
