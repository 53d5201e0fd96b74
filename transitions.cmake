# The transitions of the pack: one entry, one plug-in library.
ombrix_transition(cpu burn_white Ombrix_Burn_White
  NAME "Ombrix Burn White"
  DESCRIPTION "Creates a burn transition")

ombrix_transition(gpu chroma_leaks Ombrix_Chroma_Leaks
  NAME "Ombrix Chroma Leaks"
  MATCH "Ombrix Flames"
  DESCRIPTION "Creates a transition with saturated streaks of light")

ombrix_transition(cpu roll Ombrix_Roll
  NAME "Ombrix Roll"
  DESCRIPTION "Creates a rolling transition between A and B"
  OPTIONS "0F 02")

ombrix_transition(cpu push Ombrix_Push
  NAME "Ombrix Push"
  DESCRIPTION "Creates a smooth push transitions"
  OPTIONS "0F 02")
