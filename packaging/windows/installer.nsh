; SPDX-License-Identifier: MIT
; What the installer does beyond CPack's own script (cmake/package_windows.cmake
; includes this at its top): the Start menu's shortcut, the finish page's
; "Run" box, its version resource, the installed-programs entry's size and
; silent uninstall command, the program closed before its files are replaced
; or removed, and no empty registry key left behind.
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh

!define KESTRIN_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrin2009"
!define KESTRIN_VENDOR_KEY "Software\Kestrin2009"
!define KESTRIN_PROGRAM "kestrin2009.exe"
!define KESTRIN_TITLE "Kestrin2009"  ; the program's window title

; The finish page's "Run Kestrin2009" check box, checked.
!define MUI_FINISHPAGE_RUN "$INSTDIR\${KESTRIN_PROGRAM}"

; The Start menu's shortcut, to the program in the folder itself.
!macro KESTRIN_CREATE_SHORTCUT
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Kestrin2009.lnk" "$INSTDIR\${KESTRIN_PROGRAM}"
!macroend
!macro KESTRIN_DELETE_SHORTCUT
  Delete "$SMPROGRAMS\$MUI_TEMP\Kestrin2009.lnk"
!macroend

; Explorer's properties of the installer file.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Kestrin2009"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Kestrin2009 ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Kestrin2009 developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "© 2026 The Kestrin2009 developers, MIT licence"

; The installer speaks Russian to a Russian Windows and English elsewhere.
!macro KESTRIN_SAY var russian english
  StrCpy ${var} "${english}"
  ${If} $LANGUAGE == 1049
    StrCpy ${var} "${russian}"
  ${EndIf}
!macroend

; A running program keeps its files from being replaced or deleted: while
; the program's file in $INSTDIR cannot be opened for writing, ask its
; window to close (as its close button does) and wait for it, up to 10 s
; a time. The user is asked first; a silent run closes it without asking.
!macro KESTRIN_CLOSE_RUNNING_PROGRAM
  Push $0
  Push $1
  Push $2
  StrCpy $2 ""  ; tries since the user was asked; empty until then
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\${KESTRIN_PROGRAM}"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\${KESTRIN_PROGRAM}" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    ${If} $2 == ""
      !insertmacro KESTRIN_SAY $1 \
        "Kestrin2009 сейчас запущена. Нажмите «ОК», чтобы закрыть её и продолжить." \
        "Kestrin2009 is running. Press OK to close it and go on."
      MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$1" /SD IDOK IDOK +2
        Abort
      StrCpy $2 0
    ${EndIf}
    FindWindow $0 "" "${KESTRIN_TITLE}"
    ${If} $0 <> 0
      DetailPrint "Closing ${KESTRIN_TITLE}"
      SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
    ${EndIf}
    Sleep 500
    IntOp $2 $2 + 1
    ${If} $2 >= 20
      !insertmacro KESTRIN_SAY $1 \
        "Не удалось закрыть Kestrin2009. Закройте её и нажмите «Повтор»." \
        "Kestrin2009 could not be closed. Close it and press Retry."
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$1" /SD IDCANCEL IDRETRY +2
        Abort
      StrCpy $2 0
    ${EndIf}
  ${Loop}
  Pop $2
  Pop $1
  Pop $0
!macroend

; The installed-programs entry: the folder's size, which the list shows, and
; the command that removes the program without questions.
!macro KESTRIN_WRITE_UNINSTALL_ENTRY
  Push $0
  Push $1
  Push $2
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${KESTRIN_UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr SHCTX "${KESTRIN_UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\Uninstall.exe" /S'
  Pop $2
  Pop $1
  Pop $0
!macroend

; The installer keeps the folder and the Start menu's folder under
; Software\Kestrin2009\Kestrin2009, which the uninstaller deletes; the
; vendor's key above it goes too once it is empty.
!macro KESTRIN_REMOVE_REGISTRY_KEYS
  DeleteRegKey SHCTX "${KESTRIN_VENDOR_KEY}\Kestrin2009"
  DeleteRegKey /ifempty SHCTX "${KESTRIN_VENDOR_KEY}"
!macroend
