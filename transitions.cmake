# The transitions of the pack: one entry, one plug-in library.
ombrix_transition(cpu burn_white Ombrix_Burn_White
  NAME "Ombrix Burn White"
  DESCRIPTION "Creates a burn transition")

ombrix_transition(gpu chroma_leaks Ombrix_Chroma_Leaks
  NAME "Ombrix Chroma Leaks"
  MATCH "Ombrix Flames"
  DESCRIPTION "Creates a transition with saturated streaks of light")

ombrix_transition(cpu burn_alpha Ombrix_Burn_Alpha
  NAME "Ombrix Burn Alpha"
  DESCRIPTION "Creates a burn transition")

ombrix_transition(cpu flash Ombrix_Flash
  NAME "Ombrix Flash"
  DESCRIPTION "Creates a smooth flash transition")

ombrix_transition(cpu blur_to_color Ombrix_Blur_To_Color
  NAME "Ombrix Blur to Color"
  DESCRIPTION "Combines Blur and Dip to Color")
