; The installer: the game into Program Files, a Start-menu shortcut, an
; uninstaller in Add/Remove Programs. It asks for its language, offering
; Czech on a Czech Windows and English elsewhere, and the shortcut starts the
; game in the language chosen. Built by cmake/windows.cmake:
;
;   makensis -DVERSION=1.0 -DPROGRAM=kravalon.exe -DICON=kravalon.ico
;            -DOUTFILE=kravalon-1.0-setup.exe kravalon.nsi
;
; Silent with /S, the uninstaller too.

Unicode true
; 64-bit like the game: a 32-bit installer does not even start where only
; 64-bit programs run (Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kravalon"

Name "Kravalon"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Kravalon"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Kravalon ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kravalon.exe"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one used where the system's language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

LangString WelcomeText ${LANG_ENGLISH} "A small point-and-click adventure, in Czech and English: as the new teacher at a secondary technical school, trade favours around two school buildings until the hated class A2 burns.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_CZECH} "Malá klikací adventura: nový učitel na střední průmyslové škole shání ve dvou školních budovách službou za službu zapalovač a olej, aby mohl podpálit nenáviděnou třídu A2.$\r$\n$\r$\nPokračujte klepnutím na Další."
LangString ShortcutComment ${LANG_ENGLISH} "Trade favours at a school until the hated class A2 burns"
LangString ShortcutComment ${LANG_CZECH} "Služba za službu, dokud nenáviděná třída A2 nevzplane"
; The shortcut starts the game in the language the installer spoke.
LangString GameLanguage ${LANG_ENGLISH} "--lang en"
LangString GameLanguage ${LANG_CZECH} "--lang cs"
; Who made it, for Add/Remove Programs, in the installer's language.
LangString Publisher ${LANG_ENGLISH} "The Kravalon developers"
LangString Publisher ${LANG_CZECH} "Vývojáři Kravalonu"

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductName" "Kravalon"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileDescription" "Instalace hry Kravalon"
VIAddVersionKey /LANG=${LANG_CZECH} "CompanyName" "Vývojáři Kravalonu"
VIAddVersionKey /LANG=${LANG_CZECH} "LegalCopyright" "© 2026 Vývojáři Kravalonu, GPL 3 nebo novější"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Kravalon"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Kravalon setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The Kravalon developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "© 2026 The Kravalon developers, GPL 3 or later"

Section
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  File "/oname=kravalon.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Kravalon.lnk" "$INSTDIR\kravalon.exe" "$(GameLanguage)" \
                 "$INSTDIR\kravalon.exe" 0 SW_SHOWNORMAL "" "$(ShortcutComment)"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kravalon"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kravalon.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "$(Publisher)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes what was installed, and the one file the game writes of its own:
; the reading aids' settings, %APPDATA%\Kravalon\settings.ini, written the
; first time F2 or F4 is used. That is in the profile of whoever played, so
; only the uninstalling user's can be reached; the read-me says so.
Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  Delete "$SMPROGRAMS\Kravalon.lnk"
  Delete "$INSTDIR\kravalon.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  SetShellVarContext current
  Delete "$APPDATA\Kravalon\settings.ini"
  RMDir "$APPDATA\Kravalon"
SectionEnd
