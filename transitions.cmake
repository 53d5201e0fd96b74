# The transitions of the pack: one entry, one plug-in library.
ombrix_transition(cpu burn_white Ombrix_Burn_White
  NAME "Ombrix Burn White"
  DESCRIPTION "Creates a burn transition")

ombrix_transition(gpu chroma_leaks Ombrix_Chroma_Leaks
  NAME "Ombrix Chroma Leaks"
  MATCH "Ombrix Flames"
  DESCRIPTION "Creates a transition with saturated streaks of light")

ombrix_transition(gpu tv_power Ombrix_TV_Power
  NAME "Ombrix TV Power"
  DESCRIPTION "Creates a transition simulating a TV being powered off")

ombrix_transition(gpu glass Ombrix_Glass
  NAME "Ombrix Glass"
  DESCRIPTION "Creates a transition using glass like distortion")

ombrix_transition(gpu wipe Ombrix_Wipe
  NAME "Ombrix Wipe"
  DESCRIPTION "Creates a wipe transition using blur")
