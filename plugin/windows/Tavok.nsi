; Tavok's Windows installer, made by the Windows build with NSIS (makensis). It installs the
; VST3 bundle into the common VST3 folder, Tavok.dll into a VST 2 folder the user chooses
; (removing it from the folder an earlier install chose), and the asset archive, its fonts'
; licence, the instrument's licence (LICENSE.txt) and the factory presets into the product
; folder (the common application-data folder, then Morvalden\Tavok). The uninstaller
; removes exactly that and leaves "User Presets" alone.
;
; The build defines: TAVOK_VERSION, TAVOK_OUTFILE, TAVOK_LICENCE (the GPL text),
; TAVOK_VST3_BUNDLE (folder), TAVOK_VST2_MODULE, TAVOK_ASSET_ARCHIVE, TAVOK_FONT_LICENCE and
; TAVOK_FACTORY_PRESETS (an include file listing the factory presets, written by
; FactoryPresetList.cmake).

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT_KEY "Software\Morvalden\Tavok"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvalden Tavok"
!define UNINSTALLER "Uninstall Tavok.exe"

Name "Tavok"
Caption "Tavok Setup"
UninstallCaption "Tavok Uninstall"
OutFile "${TAVOK_OUTFILE}"
BrandingText "Morvalden Tavok ${TAVOK_VERSION}"
; $INSTDIR is the VST 2 folder; the last install's choice is offered again.
InstallDir "$PROGRAMFILES64\Steinberg\VstPlugins"
InstallDirRegKey HKLM "${PRODUCT_KEY}" "VST2Folder"

VIProductVersion "${TAVOK_VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tavok"
VIAddVersionKey /LANG=1033 "CompanyName" "Morvalden"
VIAddVersionKey /LANG=1033 "FileDescription" "Tavok installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${TAVOK_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${TAVOK_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GPL-3.0-or-later"

Var ProductFolder

!define MUI_ABORTWARNING
; The GPL asks nothing of a user who only runs the program: the page informs, it does not
; ask for agreement.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Tavok is free software: you may use it as you like. The GNU General Public License, version 3 or later, sets the terms for copying and changing it."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${TAVOK_LICENCE}"
!define MUI_PAGE_HEADER_TEXT "VST 2 plug-in folder"
!define MUI_PAGE_HEADER_SUBTEXT "Where your host looks for VST 2 plug-ins."
!define MUI_DIRECTORYPAGE_TEXT_TOP "The VST3 plug-in goes into the common VST3 folder, where every VST3 host finds it, and the factory presets and pictures into $APPDATA\Morvalden\Tavok. Choose the folder for the VST 2 plug-in, Tavok.dll: one your host scans for VST 2 plug-ins."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "VST 2 plug-in folder"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!include "${TAVOK_FACTORY_PRESETS}"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Tavok"
  StrCpy $ProductFolder "$APPDATA\Morvalden\Tavok"

  ; The bundle is replaced as a whole.
  RMDir /r "$COMMONFILES64\VST3\Tavok.vst3"
  SetOutPath "$COMMONFILES64\VST3\Tavok.vst3"
  File /r "${TAVOK_VST3_BUNDLE}/*"

  ; Installed before into another VST 2 folder: the module there goes, or hosts would keep
  ; finding the older one and the uninstaller, which knows only the new folder, would leave
  ; it. Nothing else in that folder is touched.
  ReadRegStr $0 HKLM "${PRODUCT_KEY}" "VST2Folder"
  ${If} $0 != ""
  ${AndIf} $0 != $INSTDIR
    Delete "$0\Tavok.dll"
    ${If} ${FileExists} "$0\Tavok.dll"
      MessageBox MB_OK|MB_ICONEXCLAMATION "The former Tavok.dll in $0 could not be removed. Remove it by hand, or your host will find both." /SD IDOK
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=Tavok.dll" "${TAVOK_VST2_MODULE}"

  SetOutPath "$ProductFolder\appdata"
  File "${TAVOK_ASSET_ARCHIVE}"
  File "${TAVOK_FONT_LICENCE}"
  File "/oname=LICENSE.txt" "${TAVOK_LICENCE}"

  ; The factory presets are the product's own and are replaced as a whole, as on Linux;
  ; "User Presets" beside them is never touched.
  RMDir /r "$ProductFolder\Factory Presets"
  !insertmacro TavokInstallFactoryPresets "$ProductFolder\Factory Presets"

  SetOutPath "$ProductFolder"
  WriteUninstaller "$ProductFolder\${UNINSTALLER}"

  WriteRegStr HKLM "${PRODUCT_KEY}" "VST2Folder" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tavok"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${TAVOK_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Morvalden"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$ProductFolder"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$ProductFolder\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$ProductFolder\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; The uninstaller lives in the product folder, so $INSTDIR is that folder here.
  ReadRegStr $0 HKLM "${PRODUCT_KEY}" "VST2Folder"
  ${If} $0 != ""
    Delete "$0\Tavok.dll"
  ${EndIf}

  RMDir /r "$COMMONFILES64\VST3\Tavok.vst3"

  Delete "$INSTDIR\appdata\Assets.mva"
  Delete "$INSTDIR\appdata\Overpass-OFL.txt"
  Delete "$INSTDIR\appdata\LICENSE.txt"
  RMDir "$INSTDIR\appdata"
  !insertmacro TavokRemoveFactoryPresets "$INSTDIR\Factory Presets"
  Delete "$INSTDIR\${UNINSTALLER}"

  ; Only empty folders go: while "User Presets" holds anything, the product folder stays.
  RMDir "$INSTDIR"
  RMDir "$INSTDIR\.."

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${PRODUCT_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Morvalden"
SectionEnd
