# The transitions of the pack: one entry, one plug-in library.
ombrix_transition(cpu burn_white Ombrix_Burn_White
  NAME "Ombrix Burn White"
  DESCRIPTION "Creates a burn transition"
  TRAFFIC_8BIT "o>D D>B B>T T>A A>T T>A A>B B>T T>B B>T T>B D>A A>A BA>T TD>A A>d"
  TRAFFIC_FLOAT "o>B B>T T>A A>T T>A A>B B>T T>B B>T T>B o>A A>A BA>T To>d")

ombrix_transition(gpu chroma_leaks Ombrix_Chroma_Leaks
  NAME "Ombrix Chroma Leaks"
  MATCH "Ombrix Flames"
  DESCRIPTION "Creates a transition with saturated streaks of light")

ombrix_transition(cpu blur_dissolve Ombrix_Blur_Dissolve
  NAME "Ombrix Blur Dissolve"
  DESCRIPTION "Dissolve transition using blur"
  TRAFFIC_8BIT "o>A i>B A>C C>A A>C C>A B>D D>B B>D D>B AB>C C>d"
  TRAFFIC_FLOAT "o>A i>B A>C C>A A>C C>A B>D D>B B>D D>B AB>d")

ombrix_transition(cpu copy_machine Ombrix_Copy_Machine
  NAME "Ombrix Copy Machine"
  DESCRIPTION "Wipe transition with a coloured copy effect"
  OPTIONS "0f 08"
  GLOW_AT_ENDS
  # The wipe reads each pixel from one of the two clips only.
  TRAFFIC_8BIT "o>A i>B A>M M>A M>B BA>M M>d"
  TRAFFIC_FLOAT "o>A i>B A>M M>A M>B BA>d")
