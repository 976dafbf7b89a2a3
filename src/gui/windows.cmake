# The main window, results window, About box, section drawing and the Qt prompter.
target_sources(planox_gui PRIVATE
    ../ui/aboutbox.h ../ui/aboutbox.cpp
    ../ui/mainwindow.h ../ui/mainwindow.cpp
    ../ui/qtprompter.h ../ui/qtprompter.cpp
    ../ui/sectiondrawing.h ../ui/sectiondrawing.cpp
    ../ui/uifont.h ../ui/uifont.cpp
    ../report/directionmarks.h ../report/directionmarks.cpp
    ../report/reportview.h ../report/reportview.cpp
    ../report/resultswindow.h ../report/resultswindow.cpp
)
# The TOOLS menu: sizing, the utilisation panel and the PDF report.
target_sources(planox_gui PRIVATE
    ../ui/sizingdialog.h ../ui/sizingdialog.cpp
    ../ui/toolsmenu.h ../ui/toolsmenu.cpp
    ../report/utilisationpanel.h ../report/utilisationpanel.cpp
    ../report/pdfreport.h ../report/pdfreport.cpp
)
