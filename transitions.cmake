# The transitions of the pack: one entry, one plug-in library.
ombrix_transition(cpu burn_white Ombrix_Burn_White
  NAME "Ombrix Burn White"
  DESCRIPTION "Creates a burn transition")

ombrix_transition(gpu chroma_leaks Ombrix_Chroma_Leaks
  NAME "Ombrix Chroma Leaks"
  MATCH "Ombrix Flames"
  DESCRIPTION "Creates a transition with saturated streaks of light")

ombrix_transition(cpu chaos Ombrix_Chaos
  NAME "Ombrix Chaos"
  DESCRIPTION "Creates a chaotic flickering effect")

ombrix_transition(cpu stretch Ombrix_Stretch
  NAME "Ombrix Stretch"
  DESCRIPTION "Stretch clip A to B"
  OPTIONS "0F 02")
