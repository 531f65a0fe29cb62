// tavok-product-folder: prints the folder in which the instrument looks for its asset
// archive and its presets, found from the environment exactly as the instrument finds it.

#include "toolkit/ProductFolder.h"

#include <iostream>

int main (int argc, char**)
{
    if (argc != 1)
    {
        std::cerr << "usage: tavok-product-folder\n"
                     "Prints the folder that holds the instrument's asset archive and presets.\n";
        return 2;
    }

    std::cout << getProductFolder (JucePlugin_Name).getFullPathName().toRawUTF8() << '\n';
    return 0;
}
