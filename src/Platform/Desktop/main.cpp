/*
 * Hands the command line to `Run`, whose result becomes the exit code.
 */
#include "Platform/Desktop/Start.h"

int main(int argc, char** argv)
{
    return Vontarel::Desktop::Run(argc, argv);
}
