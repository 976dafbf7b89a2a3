# The print dialog, the program-output window, the printer and the save-and-open dialog.
target_sources(planox_gui PRIVATE
    ../ui/dialoghost.h
    ../report/printdialog.h ../report/printdialog.cpp
    ../report/outputwindow.h ../report/outputwindow.cpp
    ../report/reportprinter.h ../report/reportprinter.cpp
    ../project/filedialog.h ../project/filedialog.cpp
)
