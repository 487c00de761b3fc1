; The MERO installer for 64-bit Windows, made on Debian with makensis (scripts/windows.sh):
;   makensis -DVERSAO=19.1.1 -DORIGEM=<folder with what is installed> -DSAIDA=<installer.exe> MERO.nsi
; Per machine, as a program installed under Program Files is expected to be: one copy for
; every user of the computer, installed by an administrator. The program keeps its working
; folders under each user's Documentos\MERO, since it cannot write beside itself there.
; /S installs (and Desinstalar.exe /S removes) without a question, for tests and administrators.
Unicode true
; Debian's wine64 runs no 32-bit program without wine32: the installer itself is 64-bit.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!ifndef VERSAO | ORIGEM | SAIDA
  !error "defina VERSAO, ORIGEM e SAIDA (-DVERSAO=... -DORIGEM=... -DSAIDA=...)"
!endif

!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\MERO"
; The kind of file a quotation (.LCT) is, opened by MERO on a double click.
!define TIPO_LCT "MERO.ArquivoLCT"

Name "MERO ${VERSAO}"
OutFile "${SAIDA}"
InstallDir "$PROGRAMFILES64\MERO"
BrandingText "MERO ${VERSAO}"
!define MUI_ICON "${ORIGEM}\mero.ico"
!define MUI_UNICON "${ORIGEM}\mero.ico"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "MERO"
  SetOutPath "$INSTDIR"
  File /r "${ORIGEM}\*.*"
  WriteUninstaller "$INSTDIR\Desinstalar.exe"

  ; The system's list of programs: its name, version and how to remove it.
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayName" "MERO"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\mero.ico"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
  WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoRepair" 1

  ; The Start menu of every user: one entry, "MERO".
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\MERO.lnk" "$INSTDIR\mero.exe" "" "$INSTDIR\mero.ico" 0

  ; .LCT files open with MERO on a double click, for every user of the computer.
  WriteRegStr HKLM "Software\Classes\.LCT" "" "${TIPO_LCT}"
  WriteRegStr HKLM "Software\Classes\${TIPO_LCT}" "" "Arquivo do MERO"
  WriteRegStr HKLM "Software\Classes\${TIPO_LCT}\DefaultIcon" "" "$INSTDIR\mero.ico"
  WriteRegStr HKLM "Software\Classes\${TIPO_LCT}\shell\open\command" "" '"$INSTDIR\mero.exe" "%1"'
  ; Explorer shows the new icon and action without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  ; Only what the installer put there: a folder the person chose may hold other files.
  !include "${ORIGEM}\..\desinstalar.nsh"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CHAVE_DESINSTALAR}"

  SetShellVarContext all
  Delete "$SMPROGRAMS\MERO.lnk"
  ; .LCT is given back only while it is still ours: another program may have taken it since.
  ReadRegStr $0 HKLM "Software\Classes\.LCT" ""
  StrCmp $0 "${TIPO_LCT}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.LCT"
  DeleteRegKey HKLM "Software\Classes\${TIPO_LCT}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
