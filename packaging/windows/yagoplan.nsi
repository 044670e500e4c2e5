; The YAGOPLAN installer for 64-bit Windows (NSIS). makensis gets VERSION, EXE, LICENSE,
; LISEZMOI, NEC2C, NEC2C_LICENCE, ICON and OUTFILE with -D.
Unicode true
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"

Name "YAGOPLAN ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\YAGOPLAN"
InstallDirRegKey HKLM "Software\YAGOPLAN" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\YAGOPLAN"
!define PUBLISHER "Les auteurs de YAGOPLAN"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; Only the pages that need no plug-in (none is built for 64-bit installers here).
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "YAGOPLAN"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation de YAGOPLAN"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "GPL-3.0-or-later"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "${PUBLISHER}"

Section "YAGOPLAN"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=yagoplan.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=LISEZMOI.txt" "${LISEZMOI}"
  ; The solver of --pattern, found by the program beside itself, with its own licence note.
  File "/oname=nec2c.exe" "${NEC2C}"
  File "/oname=NEC2C-LICENCE.txt" "${NEC2C_LICENCE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcuts start the program in the Public Documents folder, where every user may
  ; write results files (Program Files is read-only to them).
  SetOutPath "$DOCUMENTS"
  CreateDirectory "$SMPROGRAMS\YAGOPLAN"
  CreateShortcut "$SMPROGRAMS\YAGOPLAN\YAGOPLAN.lnk" "$INSTDIR\yagoplan.exe" "" "$INSTDIR\yagoplan.exe" 0
  CreateShortcut "$SMPROGRAMS\YAGOPLAN\Désinstaller YAGOPLAN.lnk" "$INSTDIR\uninstall.exe"
  CreateShortcut "$DESKTOP\YAGOPLAN.lnk" "$INSTDIR\yagoplan.exe" "" "$INSTDIR\yagoplan.exe" 0

  WriteRegStr HKLM "Software\YAGOPLAN" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "YAGOPLAN ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\yagoplan.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  ; The help link opens the French notes installed beside the program.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "$INSTDIR\LISEZMOI.txt"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size shown in the list of programs, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$DESKTOP\YAGOPLAN.lnk"
  Delete "$SMPROGRAMS\YAGOPLAN\YAGOPLAN.lnk"
  Delete "$SMPROGRAMS\YAGOPLAN\Désinstaller YAGOPLAN.lnk"
  RMDir "$SMPROGRAMS\YAGOPLAN"
  Delete "$INSTDIR\yagoplan.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LISEZMOI.txt"
  Delete "$INSTDIR\nec2c.exe"
  Delete "$INSTDIR\NEC2C-LICENCE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\YAGOPLAN"
SectionEnd
