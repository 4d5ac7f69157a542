# The program's translations: translations/tamselquillon_<language>.ts, kept in the repository,
# become .qm files in <build>/share/tamsel-quillon/translations (where the program, and the tests
# beside it, find them from the build tree) and in /usr/share/tamsel-quillon/translations.
#   ninja update_translations   puts the sources' new texts into every .ts file
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB TQ_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/tamselquillon_*.ts)
set(TQ_QM_DIR ${PROJECT_BINARY_DIR}/share/tamsel-quillon/translations)
set_source_files_properties(${TQ_TS_FILES} PROPERTIES OUTPUT_LOCATION ${TQ_QM_DIR})
qt_add_lrelease(tamsel-quillon TS_FILES ${TQ_TS_FILES} QM_FILES_OUTPUT_VARIABLE TQ_QM_FILES
    LRELEASE_OPTIONS -silent)
install(FILES ${TQ_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tamsel-quillon/translations)
# No line numbers: a .ts file changes only where a text does.
add_custom_target(update_translations
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete ${PROJECT_SOURCE_DIR}/src
        -ts ${TQ_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
