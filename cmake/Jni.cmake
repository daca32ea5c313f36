# The JNI backend of the native port (Engine/Native/Jni): the path a phone's
# build takes to the publisher's SDK, built and tested here against the JDK
# when one is found (scripts/setup installs it). Nothing else links it; the
# game runs on the desktop SDK. lg_add_layer leaves Jni/ folders out of the
# engine's own target, since they need the JDK's headers and libjvm.

option(LG_BUILD_JNI "Build and test the JNI backend when a JDK is found" ON)
set(LG_HAVE_JNI OFF)
if(LG_BUILD_JNI)
  find_package(Java 11 COMPONENTS Development)
  if(Java_FOUND)
    # The JVM of the same JDK as javac, when several are installed.
    get_filename_component(lg_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
    get_filename_component(lg_jdk "${lg_javac}" DIRECTORY)
    get_filename_component(lg_jdk "${lg_jdk}" DIRECTORY)
    if(NOT DEFINED JAVA_HOME)
      set(JAVA_HOME "${lg_jdk}")
    endif()
    find_package(JNI COMPONENTS JVM)
  endif()
  if(Java_FOUND AND JNI_FOUND)
    set(LG_HAVE_JNI ON)
    include(UseJava)
    set(CMAKE_JAVA_COMPILE_FLAGS --release 11 -Xlint:all)
    set(LG_JAVA_OUTPUT_DIR "${CMAKE_BINARY_DIR}/java")

    file(GLOB LG_JNI_JAVA CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/Engine/Native/Jni/java/com/lineguard/jni/*.java")
    add_jar(lg_jni_helper SOURCES ${LG_JNI_JAVA} OUTPUT_DIR "${LG_JAVA_OUTPUT_DIR}")
    get_target_property(LG_JNI_HELPER_JAR lg_jni_helper JAR_FILE)

    file(GLOB LG_JNI_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/Engine/Native/Jni/*.cpp")
    add_library(lg_engine_jni OBJECT ${LG_JNI_SOURCES})
    target_link_libraries(lg_engine_jni PUBLIC lg_engine JNI::JVM)
    add_dependencies(lg_engine_jni lg_jni_helper)
    message(STATUS "JNI backend: ${JAVA_JVM_LIBRARY}")
  else()
    message(STATUS "No JDK found: the JNI backend and its tests are left out")
  endif()
endif()
