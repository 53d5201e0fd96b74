# The transitions of the pack: one entry, one plug-in library.
ombrix_transition(cpu burn_white Ombrix_Burn_White
  NAME "Ombrix Burn White"
  DESCRIPTION "Creates a burn transition"
  TRAFFIC_8BIT "o=D D>B B>T T>A A>T T>A A>B B>T T>B B>T T>B D>A A>A BA>T TD>A A=d"
  TRAFFIC_FLOAT "o>B B>T T>A A>T T>A A>B B>T T>B B>T T>B o>A A>A BA>T To>d")

ombrix_transition(cpu copy_machine Ombrix_Copy_Machine
  NAME "Ombrix Copy Machine"
  DESCRIPTION "Wipe transition with a coloured copy effect"
  OPTIONS "0f 08"
  GLOW_AT_ENDS
  # The wipe reads each pixel from one of the two clips only.
  TRAFFIC_8BIT "o=A i=B A>M M>A M>B BA=M M=d"
  TRAFFIC_FLOAT "o>A i>B A>M M>A M>B BA=d")

ombrix_transition(cpu burn_alpha Ombrix_Burn_Alpha
  NAME "Ombrix Burn Alpha"
  DESCRIPTION "Creates a burn transition"
  TRAFFIC_8BIT "o=D D>B B>T T>A A>A A>T T>A A>T T>A AD>B B>A A=d"
  TRAFFIC_FLOAT "o>B B>T T>A A>A A>T T>A A>T T>A Ao>B B>d")

ombrix_transition(cpu chaos Ombrix_Chaos
  NAME "Ombrix Chaos"
  DESCRIPTION "Creates a chaotic flickering effect"
  TRAFFIC_8BIT "i=B o=A B>N A>M BN>N MN=A A=d"
  TRAFFIC_FLOAT "i>N o>M iN>N MN=d")

ombrix_transition(cpu stretch Ombrix_Stretch
  NAME "Ombrix Stretch"
  DESCRIPTION "Stretch clip A to B"
  OPTIONS "0F 02"
  TRAFFIC_8BIT "o=A i=B A>C B>D CD>A A>B B=d"
  TRAFFIC_FLOAT "i>C C>D D>C o>A A>B B>A AC>B B>A A>d")

ombrix_transition(cpu blur_dissolve Ombrix_Blur_Dissolve
  NAME "Ombrix Blur Dissolve"
  DESCRIPTION "Dissolve transition using blur"
  TRAFFIC_8BIT "o=A i=B A>C C>A A>C C>A B>D D>B B>D D>B AB>C C=d"
  TRAFFIC_FLOAT "o>A i>B A>C C>A A>C C>A B>D D>B B>D D>B AB>d")

ombrix_transition(cpu flash Ombrix_Flash
  NAME "Ombrix Flash"
  DESCRIPTION "Creates a smooth flash transition"
  TRAFFIC_8BIT "o=B B>D D>B B>T T>A A>T T>A A>B B>A A>T T>B B>T T>B D>A BA>D D>T T>A A>T T>A A=d"
  TRAFFIC_FLOAT "o>D D>B B>T T>A A>T T>A A>B B>A A>T T>B B>T T>B D>A BA>D D>T T>d d>T T>d")

ombrix_transition(cpu roll Ombrix_Roll
  NAME "Ombrix Roll"
  DESCRIPTION "Creates a rolling transition between A and B"
  OPTIONS "0F 02"
  TRAFFIC_8BIT "o=C C>A i=C C>B AB>C C>B B>A A=d"
  TRAFFIC_FLOAT "o>A i>B AB>C C>B B>d")

ombrix_transition(cpu push Ombrix_Push
  NAME "Ombrix Push"
  DESCRIPTION "Creates a smooth push transitions"
  OPTIONS "0F 02"
  TRAFFIC_8BIT "o=E i=F E>A F>B AB>C C>D D>G G=d"
  TRAFFIC_FLOAT "o>A i>B AB>C C>D D>d")

ombrix_transition(cpu blur_to_color Ombrix_Blur_To_Color
  NAME "Ombrix Blur to Color"
  DESCRIPTION "Combines Blur and Dip to Color"
  TRAFFIC_8BIT "o=A A>M M>B B>M M>B B>M M>B B>A A=d"
  TRAFFIC_FLOAT "o>A A>M M>B B>M M>B B>M M>B B>d")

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

ombrix_transition(gpu vhs_damage Ombrix_VHS_Distortion
  NAME "Ombrix VHS Damage"
  DESCRIPTION "Creates a transition with a VHS like damage")

ombrix_transition(gpu zoom_blur Ombrix_Zoom_Blur
  NAME "Ombrix Zoom Blur"
  DESCRIPTION "Creates a transition using zoom blur")

ombrix_transition(gpu rays Ombrix_Rays
  NAME "Ombrix Rays"
  DESCRIPTION "Creates an angled transition using traveling rays")

ombrix_transition(gpu earthquake Ombrix_Earthquake
  NAME "Ombrix Earthquake"
  DESCRIPTION "Creates a shaking transition as if something big has hit the earth")

ombrix_transition(gpu radial_blur Ombrix_Radial_Blur
  NAME "Ombrix Radial Blur"
  DESCRIPTION "Creates a transition using radial blur")

ombrix_transition(gpu directional_blur Ombrix_Directional_Blur
  NAME "Ombrix Directional Blur"
  DESCRIPTION "Creates a transition using angled blur")

ombrix_transition(gpu wipe Ombrix_Wipe
  NAME "Ombrix Wipe"
  DESCRIPTION "Creates a wipe transition using blur")
