# Runs GENERATOR twice into folders below SCRATCH and fails unless both packs hold the same files with the same bytes.

file(REMOVE_RECURSE ${SCRATCH})
foreach(run first second)
    execute_process(COMMAND ${GENERATOR} ${SCRATCH}/${run} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND diff --recursive --brief ${SCRATCH}/first ${SCRATCH}/second COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${SCRATCH})
