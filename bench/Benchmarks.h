#pragma once

namespace Orbek {

class Figures;

/// Two hours of the player bot: its speed and its memory.
void MeasureBotPlay(Figures& figures);
/// Play through the text interface, by a script that reads the whole screen twice a second.
void MeasureScriptedPlay(Figures& figures);
/// The heavy battle's tick, against plain Box2D and against a battle twice as large.
void MeasureBattleTick(Figures& figures);
/// The heavy battle's frame, against plain SDL.
void MeasureBattleFrame(Figures& figures);
/// From nothing to the main screen, and the first sight of each page.
void MeasureStartUp(Figures& figures);

} // namespace Orbek
