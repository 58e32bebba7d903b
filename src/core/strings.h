/*
 * Gathers the game's texts as constants, so that a screen refers to a text by name and not by its
 * words. A phrase holds the English first and the Spanish second; the few plain string views read
 * the same in both languages. Texts with value marks are templates that are filled before they are
 * shown, so both halves of a phrase must keep the same marks. The arrays are picked from by
 * position, which makes their order as binding as their words. As inline constants they can be
 * included by any number of source files and still have one definition.
 */
#pragma once

#include "core/texts.h"

#include <array>

// Every text that the game shows, in English and in Spanish; `texts` explains the marks. Runs of spaces part
// columns or leave room for a picture.

namespace fobby {

// The same in every language.
inline constexpr std::string_view str_title = "Fobby Glade";
// Names the choice in both languages at once, so it can be read before a language has been chosen.
inline constexpr std::string_view str_language_title = "Language/Idioma";
inline constexpr std::string_view str_english = "English";
// Each language is named in its own words, so players find theirs whichever one is on. In UTF-8
// the ñ takes two bytes, which makes these seven letters eight bytes long; code that cuts or
// counts text by bytes must allow for that.
inline constexpr std::string_view str_spanish = "Español";

// Title screen and language.
inline constexpr phrase str_language{"Language/Idioma: English", "Idioma/Language: Español"};
inline constexpr phrase str_start{"Start", "Empezar"};
inline constexpr phrase str_about{"About & Credits", "Información y créditos"};
inline constexpr phrase str_quit{"Quit Game", "Salir del juego"};
inline constexpr phrase str_tv_remote_warning{"This game can be played with game controllers or keyboard/mouse.",
                                              "Este juego se puede jugar con controladores o teclado/ratón."};

// Save files and name entry.
inline constexpr phrase str_save_select{"Save File Select", "Elige un archivo"};
// Neighbouring literals are joined with nothing in between, so the space at the end of a piece is
// part of the text. Without the one after "progress" the sentence would read "progressis saved".
inline constexpr phrase str_save_file_help{"Save Files are used to save your game progress and settings. Your progress "
                                           "is saved every time you finish a level.",
                                           "Los archivos guardados se utilizan para guardar el progreso y los ajustes "
                                           "del juego. Tu progreso se guarda cada vez que terminas un nivel."};
inline constexpr phrase str_empty_save_file{"Start New Save File", "Iniciar nuevo archivo guardado"};
// With 3 for the mark this reads "Save File: 3". The label and the value are one template, so a
// translation is free to move the value to another place.
inline constexpr phrase str_save_file{"Save File: %%", "Archivo guardado: %%"};
// The same mark stands for both figures, so only their order tells them apart: singleplayer first,
// multiplayer second. The Spanish keeps that order with 1J and 2J, for one and two players.
inline constexpr phrase str_completion_both{"SP: %%%   MP: %%%", "1J: %%%   2J: %%%"};
inline constexpr phrase str_p1_save{"P1 Save File: %%", "Archivo guardado de J1: %%"};
inline constexpr phrase str_p2_save{"P2 Save File: %%", "Archivo guardado de J2: %%"};
// Says the same as str_p2_save, but spells the player out in both languages. The two are separate
// texts, so a change of wording has to be made in each.
inline constexpr phrase str_player_2_save{"Player 2's Save File: %%", "Archivo del jugador 2: %%"};
inline constexpr phrase str_none{"none", "ninguna"};
inline constexpr phrase str_delete{"Delete", "Eliminar"};
// Has the same words as str_delete in both languages, but is a text of its own: shortening this
// one leaves the other as it is.
inline constexpr phrase str_delete_short{"Delete", "Eliminar"};
inline constexpr phrase str_delete_message{"Are you sure you want to delete your Save File?",
                                           "¿Está seguro de que desea eliminar su archivo guardado?"};
inline constexpr phrase str_name_save_file{"Save File Name", "Nombre del archivo"};
// Promises that a blank name is accepted, so the name entry must let the player finish without
// typing anything.
inline constexpr phrase str_name_save_file_info{
    "Create a name for your Save File. Leave blank for no name.",
    "Cree un nombre para su archivo guardado. Dejar en blanco para ningún nombre."};
inline constexpr phrase str_space{"Space", "Espacio"};
inline constexpr phrase str_finish{"Finish", "Terminar"};
inline constexpr phrase str_rename_save{"Rename Save File", "Renombrar archivo"};
// The first two signs are the mark and the third is a plain percent sign, so 40 reads "Progress:
// 40%". Dropping one of the three would break the mark or lose the sign.
inline constexpr phrase str_completion_single{"Progress: %%%", "Progreso: %%%"};
inline constexpr phrase str_save_failed{"Unable to Save", "No se pudo guardar"};
// Tells the player that earlier progress survives a failed save. That holds only if saving leaves
// the old data whole until the new data is written, so a change to how saves are written has to
// keep to this text.
inline constexpr phrase str_save_failed_info{
    "Your latest changes could not be saved, but your earlier progress is safe. Check that the disk is not full and "
    "that the save folder is not read-only.",
    "No se pudieron guardar los últimos cambios, pero tu progreso anterior está a salvo. Comprueba que el disco no "
    "esté lleno y que la carpeta de guardado no sea de solo lectura."};

// Main menu.
inline constexpr phrase str_main_menu{"Main Menu", "Menú principal"};
inline constexpr phrase str_continue{"Continue", "Continuar"};
inline constexpr phrase str_start_level_one{"Start Level One", "Empezar el nivel uno"};
inline constexpr phrase str_level_select{"Level Select", "Selección de nivel"};
// The Spanish shortens "Selección de nivel" to "Niveles" here, as do the headings for the single
// worlds below.
inline constexpr phrase str_level_select_multiplayer{"Level Select (Multiplayer)", "Niveles (multijugador)"};
inline constexpr phrase str_model_viewer{"Model Viewer", "Visor de modelos"};
inline constexpr phrase str_stats{"Stats", "Estadísticas"};
inline constexpr phrase str_settings{"Settings", "Ajustes"};

// Worlds and level select.
inline constexpr phrase str_summer{"Summer", "Verano"};
inline constexpr phrase str_winter{"Winter", "Invierno"};
inline constexpr phrase str_summer_night{"Summer Night", "Noche de verano"};
inline constexpr phrase str_winter_night{"Winter Night", "Noche de invierno"};
inline constexpr phrase str_bonus_levels{"Bonus Levels", "Niveles de bonificación"};
// The headings spell out the name of the world and are not put together from str_summer and its
// neighbours. Renaming a world therefore takes three changes: its own name, this heading and the
// one for multiplayer.
inline constexpr phrase str_level_select_summer{"Level Select: Summer", "Niveles: Verano"};
inline constexpr phrase str_level_select_winter{"Level Select: Winter", "Niveles: Invierno"};
inline constexpr phrase str_level_select_summer_night{"Level Select: Summer Night", "Niveles: Noche de verano"};
inline constexpr phrase str_level_select_winter_night{"Level Select: Winter Night", "Niveles: Noche de invierno"};
inline constexpr phrase str_level_select_bonus{"Level Select: Bonus", "Niveles: Bonificación"};
// The multiplayer headings repeat the five above with a suffix: (MP) in English and (2J) in
// Spanish. A new world needs a heading in both sets.
inline constexpr phrase str_level_select_summer_mp{"Level Select: Summer (MP)", "Niveles: Verano (2J)"};
inline constexpr phrase str_level_select_winter_mp{"Level Select: Winter (MP)", "Niveles: Invierno (2J)"};
inline constexpr phrase str_level_select_summer_night_mp{"Level Select: Summer Night (MP)",
                                                         "Niveles: Noche de verano (2J)"};
inline constexpr phrase str_level_select_winter_night_mp{"Level Select: Winter Night (MP)",
                                                         "Niveles: Noche de invierno (2J)"};
inline constexpr phrase str_level_select_bonus_mp{"Level Select: Bonus (MP)", "Niveles: Bonificación (2J)"};
// The mark takes the number still missing, not the number reached: if 12 were needed and 9 were
// beaten, it would get 3.
inline constexpr phrase str_to_unlock_bonus_levels{
    "Complete %% more Time or Least Jump Challenges to unlock a bonus level.",
    "Completa %% desafíos más de tiempo o salto mínimo para desbloquear un nivel de bonificación."};
// The position in this list is all that links a level to its name, so moving an entry renames
// levels. The number in front comes from the mark and not from the list: with 3 filled in, the
// third entry reads "3. Don't Fall". The size is fixed at 40; one entry too many does not compile,
// while one too few does and leaves the last phrase empty.
inline constexpr std::array<phrase, 40> str_level_name{{
    {"%%. Start Jumping", "%%. Empezar a saltar"},
    {"%%. Get Bouncing", "%%. Ponter a rebotar"},
    {"%%. Don't Fall", "%%. No te caigas"},
    {"%%. Get Moving", "%%. Plataformas móviles"},
    {"%%. Stump Woods", "%%. Bosque de tocones"},
    {"%%. Grassy Patch", "%%. Parche de hierba"},
    {"%%. Little Nooks", "%%. Pequeños rincones"},
    {"%%. Autumn", "%%. Otoño"},
    {"%%. Ice Sheats", "%%. Fundas de hielo"},
    {"%%. Icy Maze", "%%. Laberinto helado"},
    {"%%. Get Pushing", "%%. Empujar"},
    {"%%. Arctic Land", "%%. Tierra ártica"},
    {"%%. Frozen Peaks", "%%. Picos helados"},
    {"%%. Under Ice", "%%. Bajo el hielo"},
    {"%%. New Heights", "%%. Nuevas alturas"},
    {"%%. Snowy Forest", "%%. Bosque nevado"},
    {"%%. Small Steps", "%%. Pasos pequeños"},
    {"%%. Portal Zone", "%%. Zona portal"},
    {"%%. Plateaus", "%%. Mesetas"},
    {"%%. Dark Forest", "%%. Bosque oscuro"},
    {"%%. Good Timing", "%%. Tiempo correcto"},
    {"%%. Night Flowers", "%%. Flores de noche"},
    {"%%. Pyramid", "%%. Pirámide"},
    {"%%. Night Woods", "%%. Bosques nocturnos"},
    {"%%. High Flying", "%%. Volando alto"},
    {"%%. Mountains", "%%. Montañas"},
    {"%%. Glide", "%%. Planear"},
    {"%%. Hop Along", "%%. Avanzar a saltos"},
    {"%%. Flowers", "%%. Flores"},
    {"%%. Ice Blocks", "%%. Bloques de hielo"},
    {"%%. Geronimo", "%%. Gerónimo"},
    {"%%. Not Over Yet", "%%. Aun no es el final"},
    {"%%. Crumble", "%%. Desmoronarse"},
    {"%%. Watch Your Step", "%%. Cuida tu paso"},
    {"%%. Orb Hunt", "%%. Búsqueda"},
    {"%%. Glacier Canyon", "%%. Cañón del glaciar"},
    {"%%. Winter Climb", "%%. Escalada nevada"},
    {"%%. Night Climb", "%%. Escalada nocturna"},
    {"%%. Ice Maze", "%%. Laberinto de hielo"},
    {"%%. Night Glider", "%%. Vuelo nocturno"},
}};

// Settings.
inline constexpr phrase str_audio{"Audio", "Sonido"};
inline constexpr phrase str_display{"Display", "Pantalla"};
inline constexpr phrase str_controls{"Controls", "Controles"};
inline constexpr phrase str_game{"Game", "Juego"};
// Shares its English with str_reset_defaults further down, but the Spanish differs: this one says
// "Restablecer ajustes" and that one only "Restablecer". Swapping them would go unnoticed in
// English.
inline constexpr phrase str_default_settings{"Reset Defaults", "Restablecer ajustes"};
inline constexpr phrase str_reset{"Reset", "Restablecer"};
inline constexpr phrase str_audio_settings{"Audio Settings", "Ajustes de sonido"};
// The name and the save key say music, but the player reads "Ambience". The text takes a
// percentage such as 50, whereas the mixer is given the fraction 0.5 when settings are loaded.
inline constexpr phrase str_music_vol{"Ambience Volume: %%%", "Volumen ambiente: %%%"};
inline constexpr phrase str_effects_vol{"Effects Volume: %%%", "Volumen de efectos: %%%"};
inline constexpr phrase str_display_settings{"Display Settings", "Ajustes de pantalla"};
inline constexpr phrase str_fullscreen{"Fullscreen: %%", "Pantalla completa: %%"};
// In Spanish this pair has the same words as str_on and str_off; only the English tells the pairs
// apart. A mix-up therefore shows in English alone.
inline constexpr phrase str_enabled{"Enabled", "Prendido"};
inline constexpr phrase str_disabled{"Disabled", "Apagado"};
inline constexpr phrase str_brightness{"Brightness: %%", "Brillo: %%"};
inline constexpr phrase str_saturation{"Saturation: %%", "Saturación: %%"};
inline constexpr phrase str_contrast{"Contrast: %%", "Contraste: %%"};
// The # stands in the Spanish only and parts the longer text in two. Several settings below do the
// same, so a button that fits the English on one line must also have room for the Spanish.
inline constexpr phrase str_max_frame_rate{"Max Frame Rate: %%", "Frecuencia de imagen#máxima: %%"};
inline constexpr phrase str_display_frame_rate{"Display Frame Rate: %%", "Mostrar la frecuencia#de imagen: %%"};
inline constexpr phrase str_fov{"Field of View: %%", "Campo de visión: %%"};
// Reads the same in both languages. The two marks look alike, so the H value has to come first and
// the V value second.
inline constexpr phrase str_fov_calculated{"H: %% V: %%", "H: %% V: %%"};
// The five words from here to str_highest form a rising scale. The names speak of low and high,
// the texts of small and big, but both run in the same direction.
inline constexpr phrase str_lowest{"Smallest", "Menor"};
inline constexpr phrase str_low{"Small", "Pequeño"};
inline constexpr phrase str_medium{"Medium", "Medio"};
inline constexpr phrase str_high{"Big", "Grande"};
inline constexpr phrase str_highest{"Bigest", "Más grande"};
inline constexpr phrase str_controls_settings{"Controls Settings", "Ajustes de controles"};
inline constexpr phrase str_cam_invert{"Invert Camera Control: %%", "Invertir el control#de la cámara: %%"};
inline constexpr phrase str_cam_auto{"Auto Camera Turn Speed: %%%", "Velocidad de giro#automático de la cámara: %%%"};
// Manual and automatic turning have a text each, as they have a stored speed each. Both show a
// percentage, while the settings keep factors: a manual speed from 0.5 to 1.5 and an automatic one
// from 0 to 1.
inline constexpr phrase str_camera_turn_speed{"Manual Camera Turn Speed: %%%",
                                              "Velocidad de giro#manual de la cámara: %%%"};
inline constexpr phrase str_mouse_cam{"Mouse Camera Control: %%", "Control de la cámara#del ratón: %%"};
inline constexpr phrase str_on{"On", "Prendido"};
inline constexpr phrase str_off{"Off", "Apagado"};
inline constexpr phrase str_view_controls{"View Controls", "Ver controles"};
// Here the # stands in both languages, so the label is parted in two whichever one is on.
inline constexpr phrase str_customize_touch{"Customize Touch#Controls", "Personalizar#controles táctiles"};
// States two rules that the layout editor must keep: buttons never overlap, and a double tap
// resets a button only while its initial position is free. If either rule changes, both languages
// have to change with it.
inline constexpr phrase str_customize_touch_tutorial{
    "Drag the in-game buttons to move them. Double-tap a button to reset it if its initial position is still free. "
    "Buttons can't overlap.",
    "Arrastra los botones del juego para moverlos. Toque dos veces un botón para restablecerlo si su posición inicial "
    "aún está libre. Los botones no se pueden superponer."};
inline constexpr phrase str_reset_defaults{"Reset Defaults", "Restablecer"};
inline constexpr phrase str_save_changes{"Save Changes", "Guardar cambios"};
inline constexpr phrase str_game_settings{"Game Settings", "Ajustes del juego"};
inline constexpr phrase str_save_location{"Save File Location: %%", "Ubicación del archivo guardado: %%"};
inline constexpr phrase str_export_save{"Export Save File", "Exportar archivo"};
inline constexpr phrase str_import_save{"Import Save File", "Importar archivo"};

// Controls help.
inline constexpr phrase str_keyboard{"Keyboard (Mouse Optional)", "Teclado (Ratón opcional)"};
inline constexpr phrase str_gamepad{"Gamepad", "Controlador"};
inline constexpr phrase str_touchscreen{"Touchscreen", "Pantalla táctil"};
// The # marks part the entries, which run in the order jump, move, turn, reset, pause. The keys
// are only named here: changing the text changes no binding, and a changed binding needs a new
// text here and in the tutorial lines.
inline constexpr phrase str_keyboard_controls{
    "Jump: Space, Z, X, or Enter#Move: WASD, Arrows, or Number Pad#Turn Camera: Q and E or Number Pad#Reset Camera: R "
    "or F#Pause: P, Escape, or Backspace",
    "Saltar: Espacio, Z, X o Intro#Mover: WASD, flechas o teclado numérico#Girar cámara: Q y E o teclado "
    "numérico#Reajustar cámara: R o F#Pausa: P, escape o retroceso"};
// Differs from str_keyboard_controls in two entries: moving the mouse also turns the camera, and a
// right click also resets it. A change to the other keys belongs in both texts.
inline constexpr phrase str_keyboard_mouse_controls{
    "Jump: Space, Z, X, or Enter#Move: WASD, Arrows, or Number Pad#Turn Camera: Move Mouse, Q and E, or Number "
    "Pad#Reset Camera: Right Click, R, or F#Pause: P, Escape, or Backspace",
    "Saltar: Espacio, Z, X o intro#Mover: WASD, flechas o teclado numérico#Girar cámara: Mover ratón, Q y E o teclado "
    "numérico#Reajustar cámara: Clic derecho, R o F#Pausa: P, escape o retroceso"};
// Keeps the five entries and the order of the keyboard texts, so the help reads alike for either
// device.
inline constexpr phrase str_gamepad_controls{
    "Jump: A, B, X, or Y#Move: Left Joystick or D-pad#Turn Camera: Right Joystick or Trigger Buttons#Reset Camera: "
    "Press Left or Right Joystick#Pause: Start, or Select",
    "Saltar: A, B, X o Y#Mover: Joystick izquierdo o botones de dirección#Girar cámara: Joystick derecho o "
    "gatillos#Reajustar cámara: Pulse el joystick izquierdo o derecho#Pausa: Inicio o selección"};
// Has four entries where the others have five, since it names no way to reset the camera. The
// escaped quotes are part of what the player sees around the button's name.
inline constexpr phrase str_touch_controls{
    "Jump: The \"Jump\" Button#Move: Drag on the Left Side of the Screen#Turn Camera: Swipe on the Right Side of the "
    "Screen#Pause: The Pause Button",
    "Saltar: El botón \"Saltar\"#Mover: Arrastrar en el lado izquierdo de la pantalla#Girar cámara: Deslizar el dedo "
    "en el lado derecho de la pantalla#Pausa: El botón de pausa"};

// Save export and import.
inline constexpr phrase str_save_backup_name{"Fobby Glade Save File %% Backup (SP %%% MP %%%)",
                                             "Fobby Glade archivo guardado %% (1J %%% 2J %%%)"};
// The first figure is for singleplayer and the second for multiplayer, and their order is all that
// tells them apart. The text asks for consent to overwrite the current save, so it has to be
// answered before the import writes anything.
inline constexpr phrase str_restore_save_info{
    "The save file you selected has completed %%% of singleplayer and %%% of multiplayer. Importing this save file "
    "will overwrite your current one. Do you want to import it?",
    "El archivo guardado que seleccionó ha completado el %%% de un jugador y el %%% de multijugador. La importación de "
    "este archivo guardado sobrescribirá el actual. ¿Quieres importarlo?"};
inline constexpr phrase str_invalid_file{"Invalid File", "Archivo inválido"};
// Says that nothing was changed, so a chosen file must be checked before any of the current save
// is touched.
inline constexpr phrase str_invalid_file_info{
    "The file is not a valid save file for this game! No changes made.",
    "¡El archivo no es un archivo guardado válido para este juego! No se realizaron cambios."};
inline constexpr phrase str_file_load_error{"Unable to Load File", "No puede cargar"};
inline constexpr phrase str_file_load_error_long{"The file could not be loaded.", "No se pudo cargar el archivo."};
inline constexpr phrase str_SAF_not_supported{"Not Supported", "No compatible"};
// The Storage Access Framework is Android's system for picking documents, so this text concerns
// Android devices. Its name is left untranslated in the Spanish.
inline constexpr phrase str_SAF_not_supported_info{"The export/import feature is not supported on your device.##Your "
                                                   "device doesn't have the Storage Access Framework.",
                                                   "La función de exportación / importación no es compatible con su "
                                                   "dispositivo.## Su dispositivo no tiene Storage Access Framework."};

// Two-player set-up.
inline constexpr phrase str_player_setup{"Multiplayer Controller Setup", "Controles multijugador"};
inline constexpr phrase str_player_ready{"Player %%: Ready", "Jugador %%: Listo"};
inline constexpr phrase str_player_not_ready{"Player %%: Not Ready", "Jugador %%: No listo"};
// The gap of five spaces leaves room for the picture of a button. It begins after five letters in
// both languages, "Press" and "Pulsa", but letters differ in width, so the picture's place still
// has to be measured for the language in use. Closing up the spaces would put the picture on top
// of the words.
inline constexpr phrase str_play_with_gp{"Press     to play with gamepad", "Pulsa     para jugar con gamepad"};
inline constexpr phrase str_play_with_kb{"Press     to play with keyboard", "Pulsa     para jugar con el teclado"};
inline constexpr phrase str_play_cancel{"Press     to cancel", "Pulsa     para cancelar"};
inline constexpr phrase str_play_keyboard_only{"Press     for both players to play with keyboard(s).",
                                               "Pulsa     para que ambos jugadores jueguen con teclado(s)."};
inline constexpr phrase str_playing_with{"Playing with %%", "Jugando con %%"};
// For when one player is missing, with that player's number in the mark. str_players_arent_ready
// covers the case of more than one and has no mark to fill.
inline constexpr phrase str_player_isnt_ready{"Player %% isn't ready", "El jugador %% no está listo"};
inline constexpr phrase str_players_arent_ready{"Players aren't ready", "Los jugadores no están listos"};
inline constexpr phrase str_keyboard_only{"Keyboard Only Multiplayer", "Multijugador con teclado"};
// Each ### parts a block: first the introduction, then the keys of one player, then those of the
// other. The two sets share no key, which is what lets two people use one keyboard. This is unlike
// str_keyboard_controls, where a single player has the letters, the arrows and the number pad
// together.
inline constexpr phrase str_keyboard_only_mp{
    "You can play multipliplayer with the same keyboard. You can also connect two keyboards.###Move: W, A, S, and "
    "D#Jump: Space#Turn Camera: Q and E#Reset Camera: R or F###Move: Arrow Keys or Number Pad#Jump: Enter#Turn Camera: "
    "Number Pad 1/3 or 7/9#Reset Camera: Number Pad - or +",
    "Puedes jugar multijugador con el mismo teclado. También puede conectar dos teclados.###Mover: W, A, S, y "
    "D#Saltar: Espacio#Girar cámara: Q y E#Reajustar cámara: R o F###Mover: Teclas de flecha o teclado "
    "numérico#Saltar: Intro#Girar cámara: 1/3 o 7/9 en el teclado numérico#Reajustar cámara: - o + en el teclado "
    "numérico"};
inline constexpr phrase str_player_num{"Player %%", "Jugador %%"};

// Level dialogs and HUD.
inline constexpr phrase str_level_start{"Level %% Start", "Nivel %% inicio"};
inline constexpr phrase str_goal{"Collect all green orbs to finish the level.",
                                 "Recoge todos los orbes verdes para completar el nivel."};
inline constexpr phrase str_best_time{"Best Time: %%", "Mejor tiempo: %%"};
inline constexpr phrase str_best_jumps{"Least Jumps: %%", "Menos saltos: %%"};
// The open and the beaten challenge are two whole templates, not one with an ending added, so each
// language can place its remark freely. A change of wording has to be made in both.
inline constexpr phrase str_time_challenge{"Time Challenge: %%", "Desafío de tiempo: %%"};
inline constexpr phrase str_jump_challenge{"Jumps Challenge: %%", "Desafío de saltos: %%"};
inline constexpr phrase str_time_challenge_beaten{"Time Challenge: %% (Beaten)", "Desafío de tiempo: %% (Completo)"};
inline constexpr phrase str_jump_challenge_beaten{"Jumps Challenge: %% (Beaten)", "Desafío de saltos: %% (Completo)"};
inline constexpr phrase str_model_was_collected{"Hidden Model Found", "Modelo oculto nncontrado"};
inline constexpr phrase str_model_was_not_collected{"Hidden Model Not Found", "Modelo oculto no encontrado"};
inline constexpr phrase str_no_model{"There is no hidden model in this level.", "No hay modelo oculto en este nivel."};
inline constexpr phrase str_paused{"Paused", "Pausa"};
inline constexpr phrase str_current_jumps{"Current Jumps: %%", "Saltos actuales: %%"};
inline constexpr phrase str_resume{"Resume", "Reanudar"};
inline constexpr phrase str_restart{"Restart Level", "Reiniciar nivel"};
// Has the same Spanish as str_quit_to_menu, "Salir", while the English tells leaving a level from
// going to the menu. Leaving the whole game is str_quit, which differs in both languages.
inline constexpr phrase str_quit_level{"Quit Level", "Salir"};
inline constexpr phrase str_level_complete{"Level %% Complete", "Nivel %% completo"};
inline constexpr phrase str_level_completed{"", "¡Nivel completado!"}; // a picture in English
inline constexpr phrase str_level_time{"Time: %%", "Tiempo: %%"};
inline constexpr phrase str_level_jumps{"Jumps: %%", "Saltos: %%"};
// Used in place of str_level_time to mark a time as new. Both take one value, so whoever fills
// them can choose between them without changing the value.
inline constexpr phrase str_level_time_new{"Time: %% (New)", "Tiempo: %% (Nuevo)"};
inline constexpr phrase str_level_jumps_new{"Jumps: %% (New)", "Jumps: %% (Nuevo)"};
inline constexpr phrase str_next_level{"Next Level", "Siguiente nivel"};
inline constexpr phrase str_replay{"Replay Level", "Repetir nivel"};
inline constexpr phrase str_quit_to_menu{"Quit to Menu", "Salir"};
inline constexpr phrase str_game_finish_title{"Game Finished!", "¡Juego completado!"};
// Writes out the game's name instead of using str_title, because a literal cannot take in a string
// view. Renaming the game means searching the texts for it in both languages.
inline constexpr phrase str_game_finish{
    "Congratulations you finished Fobby Glade! Thanks for playing! You can go back and complete any remaining Least "
    "Jump and Time Challanges to unlock Bonus Levels available in the Level Select menu.",
    "¡Felicitaciones, terminaste Fobby Glade! ¡Gracias por jugar! Puede regresar y completar los desafíos de tiempo y "
    "salto mínimo restantes para desbloquear los niveles de bonificación disponibles en el menú de selección de "
    "nivel."};
inline constexpr phrase str_disconnected_gamepad{"A gamepad controller was disconnected.",
                                                 "Se desconectó un controlador."};
inline constexpr phrase str_disconnected_keyboard{"The keyboard was disconnected.", "El teclado estaba desconectado."};
// The position says what a line is about: 0 walk, 1 jump, 2 turn, 3 reset, 4 pause. The value is a
// plain index, so a new line in the middle would shift the ones after it.
inline constexpr std::array<phrase, 5> str_tutorial_gp{{
    {"Walk:  Left joystick or D-pad", "Mover:  Joystick izquierdo o botones de dirección"},
    {"Jump:  A, B, X, or Y", "Saltar:  A, B, X, o Y"},
    {"Turn Camera:  Right Joystick or Trigger Buttons", "Girar la cámara:  Joystick derecho o gatillos"},
    {"Reset Camera:  Press Left or Right Joystick", "Reajustar cámara:  Pulse el joystick izquierdo o derecho"},
    {"Pause:  Start or Select", "Pausa:  Inicio o selección"},
}};
// The first five lines follow the order of str_tutorial_gp, so one index serves both devices. The
// sixth, at index 5, is a second text for turning the camera that also names the mouse; it stands
// in for index 2 and is not a further step.
inline constexpr std::array<phrase, 6> str_tutorial_kb{{
    {"Walk:  WASD or Arrows", "Mover: WASD o flechas"},
    {"Jump:  Space, Enter, Z, or X", "Saltar: Space, enter, Z o X"},
    {"Turn Camera:  Q and E", "Girar cámara: Q y E"},
    {"Reset Camera:  Right Click, R, or F", "Restablecer cámara: Clic derecho, R o F"},
    {"Pause:  P, Escape, or Backspace", "Pausa:  P, escape o backspace"},
    {"Turn Camera:  Move Mouse or Q and E", "Girar la cámara:  Mueva el ratón o Q y E"},
}};
// Has only two lines, so the positions do not match the other lists: index 1 is turning the camera
// here, but jumping for gamepad and keyboard. An index from those lists must not be used here, as
// 2 is already past the end.
inline constexpr std::array<phrase, 2> str_tutorial_ts{{
    {"Walk:  Drag on the Left Side of the Screen", "Mover: Arrastre en el lado izquierdo de la pantalla"},
    {"Turn Camera:  Swipe on the Right Side of the Screen",
     "Girar la cámara: Desliza el dedo en el lado derecho de la pantalla"},
}};
// These lines belong to things in a level and not to a device: index 0 is the block, index 1 the
// leaf. They name actions such as "Jump" and no keys, so they hold for every way of playing.
inline constexpr std::array<phrase, 2> str_tutorial_other{{
    {"Push the block.", "Empuje el bloque."},
    {"Jump at the leaf to use it as a parachute.#Hold forward/backward to go faster/slower.#Jump again to let go.",
     "Salta sobre la hoja para usarla como paracaídas.#Mantén pulsado hacia adelante/atrás para ir más rápido/más "
     "lento.#Salta de nuevo para soltarte."},
}};

// Hidden models and model viewer.
inline constexpr phrase str_new_model{"Model Discovered", "Modelo descubierto"};
inline constexpr phrase str_new_model_collected{
    "You found a hidden model! View them in the Model Viewer menu from the Main Menu.",
    "¡Has encontrado un modelo oculto! Véalos en el menú Visor de Modelos del Menú Principal."};
inline constexpr phrase str_not_new_model{"Model Already Found", "Modelo ya encontrado"};
// The counterpart of str_new_model_collected for a model found again; its title is
// str_not_new_model. Title and text have to be chosen by the same test, or the dialog would
// contradict itself.
inline constexpr phrase str_not_new_model_collected{
    "You already collected this model. View them in the Model Viewer menu from the Main Menu.",
    "Ya coleccionaste este modelo. Véalos en el menú Visor de Modelos del Menú Principal."};
inline constexpr phrase str_model_select{"Model Select", "Elige un modelo"};
inline constexpr phrase str_model_info{"Unlock models by finding them hidden in levels.",
                                       "Desbloquea modelos encontrándolos ocultos en niveles."};
// One text for each way of playing, as in the controls help. This one also covers the mouse, so it
// suits a player who uses only the mouse.
inline constexpr phrase str_model_viewer_cons_keyboard{
    "Rotate Left/Right:  Q/E, A/D, Arrows, or Left Click & Drag",
    "Girar a la izquierda/derecha:  Q/E, A/D, flechas o clic izquierdo y arrastrar"};
inline constexpr phrase str_model_viewer_cons_gamepad{
    "Rotate Left/Right:  Either Joystick, D-pad, or Trigger Buttons",
    "Girar a la izquierda/derecha: Joystick, botones de dirección o gatillos"};
inline constexpr phrase str_model_viewer_cons_touch{"Rotate Left/Right:  Tap & Drag",
                                                    "Girar a la izquierda/derecha: Tocar y arrastrar"};

// Stats.
inline constexpr phrase str_singleplayer{"Singleplayer", "Un jugador"};
inline constexpr phrase str_multiplayer{"Multiplayer", "Multijugador"};
// The spaces push the figures into a column. Their number depends on the width of the label, so
// the short "Levels:" has many more than "Level Time Challenges:", and the Spanish has its own
// count. After changing a label, the spaces in that language have to be fitted again.
inline constexpr phrase str_completion{"Game Progress:               %%%", "Progreso del juego:                  %%%"};
inline constexpr phrase str_play_time{"Total Play Time:               %%", "Tiempo total de juego:              %%"};
// Here the two values have marks of their own: %% for the number reached and %2 for the total, so
// 12 and 40 read "12/40". Both marks have to stay in both languages.
inline constexpr phrase str_levels{"Levels:                         %%/%2",
                                   "Niveles:                              %%/%2"};
inline constexpr phrase str_least_jump_challenges{"Least Jump Challenges:       %%/%2",
                                                  "Desafíos de salto mínimo:           %%/%2"};
inline constexpr phrase str_time_challenges{"Level Time Challenges:        %%/%2",
                                            "Desafíos de tiempo de nivel:        %%/%2"};
inline constexpr phrase str_models_collected{"Models Collected:              %%/%2",
                                             "Modelos recopilados:                 %%/%2"};

// Credits (about screen).
inline constexpr phrase str_title_music{"Audio", "Audio"};
// Names the instruments' source and their license in both languages. The credit has to be kept in
// step with the sounds that the game really carries.
inline constexpr phrase str_sound_credits{"Music and sound effects by the Fobby Glade developers.#Instruments: "
                                          "FluidR3_GM by Frank Wen and Toby Smithe (MIT License).",
                                          "Música y efectos: los desarrolladores de Fobby Glade.#Instrumentos: "
                                          "FluidR3_GM, de Frank Wen y Toby Smithe (licencia MIT)."};
inline constexpr phrase str_title_font{"Font", "Tipografía"};
// The license keeps its English name in the Spanish text; only the words around it are translated.
inline constexpr phrase str_font_credit{
    "Quicksand, by the Quicksand Project Authors#(SIL Open Font License 1.1).",
    "Quicksand, de los autores del proyecto Quicksand#(SIL Open Font License 1.1)."};
inline constexpr phrase str_my_credit{"The Fobby Glade developers", "Los desarrolladores de Fobby Glade"};
// Despite its name this holds the long list of tasks, while str_my_credit holds the short name of
// the developers. It is the other way round for the font and the sound, where the title is the
// short text.
inline constexpr phrase str_title_my_credit{
    "Programming, 2D Artwork, 3D Modeling, Menu Design, Level Design, Gameplay Design, Audio Design, Concept, Testing, "
    "Public Relations, Marketing, and Business Management",
    "Programación, arte 2D, modelado 3D, diseño de menús, diseño de niveles, diseño de juego, diseño de sonido, "
    "concepto, pruebas, relaciones públicas, mercadotecnia y gestión empresarial"};
// The version is filled in and not written here, so a new release needs no change to this text.
// The year in the line below, however, is fixed in both languages.
inline constexpr phrase str_version{"Version: %%", "Versión: %%"};
inline constexpr phrase str_copyright{"© 2026 The Fobby Glade developers", "© 2026 Los desarrolladores de Fobby Glade"};

// Shared buttons.
inline constexpr phrase str_back{"Back", "Atrás"};
inline constexpr phrase str_ok{"OK", "Aceptar"};
inline constexpr phrase str_cancel{"Cancel", "Cancelar"};

} // namespace fobby
