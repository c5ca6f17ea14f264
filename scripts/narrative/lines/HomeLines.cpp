// The home chapter: the bedroom and the living room.
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

// "Home" in the name: the bedroom and the living room, morning, evening, dream and end.
const LineRow kHome[] = {
    {"Bed", "Still warm. I must have slept through the alarm again."},
    {"Table", "Yesterday's paper and a cold cup of tea.\nNo time for breakfast."},
    {"Clothes", "My school uniform. I should have a wash first."},
    {"Sports Bag", "My sports bag. I haven't been to practice in weeks."},
    {"Wardrobe", "Winter coats and an old kite. Nothing I need."},
    {"Volleyball", "My old volleyball. A bit flat. Like me."},
    {"School Bag", "Packed since last night. At least I did that."},
    {"Weights", "Dumbbells. I bought them with big plans."},
    {"Sofa Left", "If I sit down here now, I won't get up again."},
    {"Sofa Right", "There's a coin stuck between the cushions.\nI'll leave it for later."},
    {"Clock", "Ten past eight. I'm going to be late again."},
    {"Lamp", "The lamp flickers when I walk past it."},
    {"TV", "No time for TV right now."},
    {"Exit Home", "I can't go out in my pyjamas."},
    {"Sink", "Cold water on my face.\nThat's a little better."},
    {"Sink Done", "I've washed already. Any more and I'll\nfall asleep in the sink."},
    {"ToiletBowl", "Nothing to report here."},
    {"Bathtub", "No time for a bath. I'm late as it is."},
    {"After Change", "Uniform on. Ready, more or less."},
    // Waking up in the bedroom.
    {"A 0", "Morning already? My head is full of fog."},
    {"A 1", "I should wash my face and get dressed."},
    {"A 2", "Use the Arrow keys to move."},
    // The dream living room: lines 0 and 2 are a voice from outside (no portrait).
    {"B 0", "Corwin... can you hear me?"},
    {"B 1", "Who's there? I was only watching TV..."},
    {"B 2", "Come outside. Please. I need your help."},
    {"B 3", "That voice... it sounds like my own."},
    // Weeks later: home from the hospital, the evening, the last dream ("scene 3" is
    // the clone's).
    {"scene 0", "Awake, and in my own room this time.\nThe doctors' leaflets are still on my bed."},
    {"scene 1", "Weeks, they said. Out there everything\njust kept going without me."},
    {"scene 2", "Just a little TV before bed."},
    {"scene 3", "Hey, you. I came to say goodbye properly this time."},
};

}  // namespace

const LineList kHomeLines = ListOf(kHome);
