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

ombrix_transition(gpu zoom_blur Ombrix_Zoom_Blur
  NAME "Ombrix Zoom Blur"
  DESCRIPTION "Creates a transition using zoom blur")

ombrix_transition(gpu radial_blur Ombrix_Radial_Blur
  NAME "Ombrix Radial Blur"
  DESCRIPTION "Creates a transition using radial blur")

ombrix_transition(gpu directional_blur Ombrix_Directional_Blur
  NAME "Ombrix Directional Blur"
  DESCRIPTION "Creates a transition using angled blur")
