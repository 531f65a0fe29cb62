#pragma once

#include <juce_core/juce_core.h>

// The folder that holds the product's installed files: "appdata/Assets.mva" (the asset
// archive), "Factory Presets" and "User Presets".
//
// The folder is $TAVOK_DATA_DIR when it holds an absolute path (tests, custom installs);
// otherwise the maker's data folder followed by "Morvalden" and the product name. On
// Windows that is the common application-data folder (C:\ProgramData\Morvalden\Tavok,
// where the installer puts the files). Linux has no machine-wide folder that every user
// may write to, so there it is the user's data folder ($XDG_DATA_HOME when absolute, or
// ~/.local/share). Relative paths in either variable are ignored, as the XDG rules ask.
// Pure path construction: nothing is checked on disk. The install script asks
// tools/product-folder for this folder rather than repeat the rule.
juce::File getProductFolder (const juce::String& productName);

// The file or folder at relativePath ("/"-separated) inside the product folder, or an
// empty juce::File when the folder or any step of the way does not exist. An empty
// relativePath gives the product folder itself.
juce::File findProductResource (const juce::String& productName, const juce::String& relativePath);
