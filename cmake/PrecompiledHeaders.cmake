# The Qt headers that nearly every source includes, parsed once per library rather than once per
# source. The number library gets Qt Core's only, so that a widget include there still fails.
# Other targets reuse one of these (their compile options and definitions are the same).
option(TAVORINE_PRECOMPILED_HEADERS "Precompile the most included Qt headers" ON)

set(TAVORINE_CORE_HEADERS <QList> <QString> <QStringList>)
set(TAVORINE_WIDGET_HEADERS
    ${TAVORINE_CORE_HEADERS}
    <QApplication> <QDialog> <QGroupBox> <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton>
    <QSpinBox> <QTabWidget> <QWidget>)

# tavorine_precompile_headers(<target> <header>...)
function(tavorine_precompile_headers target)
  if(TAVORINE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# tavorine_reuse_precompiled_headers(<target> <from target>)
function(tavorine_reuse_precompiled_headers target from)
  if(TAVORINE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
