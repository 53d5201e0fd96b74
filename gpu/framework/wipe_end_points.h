// PROVISIONAL stand-in until the framework's shared helper lands.
#pragma once

struct WipeEndPoints {
    float begin[2];
    float end[2];
};

WipeEndPoints wipeEndPoints(float angleDegrees, float screenRatio);
