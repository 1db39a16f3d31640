# Deletes the start sound from the game folder, builds the program alone and expects the
# sound back: ./play builds only `brenlatto`, and the game folder must be complete after it.
# cmake -DBUILD_DIR=... -DSOUND=.../game/BRGATE2.WAV -P start_sound_in_game_folder.cmake
file(REMOVE ${SOUND})
if(EXISTS ${SOUND})
  message(FATAL_ERROR "could not delete ${SOUND}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target brenlatto RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building brenlatto failed")
endif()
if(NOT EXISTS ${SOUND})
  message(FATAL_ERROR "building brenlatto left no ${SOUND}")
endif()
message(STATUS "the start sound is back in the game folder")
