# The transitions of the pack: one entry, one plug-in library.
ombrix_transition(cpu burn_white Ombrix_Burn_White
  NAME "Ombrix Burn White"
  DESCRIPTION "Creates a burn transition")

ombrix_transition(gpu chroma_leaks Ombrix_Chroma_Leaks
  NAME "Ombrix Chroma Leaks"
  MATCH "Ombrix Flames"
  DESCRIPTION "Creates a transition with saturated streaks of light")

ombrix_transition(cpu copy_machine Ombrix_Copy_Machine
  NAME "Ombrix Copy Machine"
  DESCRIPTION "Wipe transition with a coloured copy effect"
  OPTIONS "0f 08")
