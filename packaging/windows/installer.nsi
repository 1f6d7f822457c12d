; The installer of the 64-bit Windows copy of 数位罗盘, built by scripts/windows_package.sh
; with makensis from the same files as the portable zip. The uninstall.exe it leaves beside
; the programs is what tells them they are installed: they then keep their data in
; %LOCALAPPDATA%\digit-compass instead of a "data" folder beside them, where they could
; not write.
;
; makensis -INPUTCHARSET UTF8 with these defines:
;   VERSION          the project's version, such as 1.3
;   VERSION_QUAD     the same in four parts, such as 1.3.0.0, as Windows' version details want
;   SOURCE_DIR       the checkout (for LICENSE)
;   STAGING_DIR      the folder of the portable copy
;   ICON             the .ico made by the build from the project's SVG
;   INSTALL_LIST     an .nsh of SetOutPath and File lines, one File per file of STAGING_DIR
;   UNINSTALL_LIST   an .nsh of the Delete and RMDir lines undoing exactly those
;   SIZE_KB          the installed size, for the list of installed programs
;   OUTFILE          the setup program to write

Unicode true
; A 64-bit installer, as the programs it installs are 64-bit: it needs no 32-bit layer
; (WoW64) under it, and on Debian Wine's 64-bit loader alone runs it for the tests.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT_NAME "数位罗盘"
!define PUBLISHER "Digit Compass maintainers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\digit-compass"
!define MAIN_EXE "digit_compass.exe"

Name "${PRODUCT_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT_NAME}"
; Program Files and HKLM need an administrator.
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}/LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started through Explorer, so the window runs as the user who logged in and not with the
; installer's administrator rights (and finds that user's %LOCALAPPDATA%).
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "启动 ${PRODUCT_NAME}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH

; The user's statistics history, downloaded draws, exports and settings are not the program's files: they
; stay in %LOCALAPPDATA%\digit-compass, for a later installation to find.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "将从你的计算机上卸载 ${PRODUCT_NAME}。你的数据（%LOCALAPPDATA%\digit-compass 中的统计历史记录、下载的开奖数据、导出的文件和设置）不会被删除。"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT_NAME} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
  ; The 64-bit registry view, where the list of installed programs of a 64-bit program is.
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function StartProgram
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\${MAIN_EXE}"'
FunctionEnd

Section "${PRODUCT_NAME}"
  SectionIn RO
  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT_NAME}.lnk" "$INSTDIR\${MAIN_EXE}"
  CreateShortcut "$DESKTOP\${PRODUCT_NAME}.lnk" "$INSTDIR\${MAIN_EXE}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${MAIN_EXE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Exactly what the section above wrote, and nothing under %LOCALAPPDATA%\digit-compass:
; no RMDir /r, so a file someone put into the folder keeps the folder too.
Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
  Delete "$DESKTOP\${PRODUCT_NAME}.lnk"
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
