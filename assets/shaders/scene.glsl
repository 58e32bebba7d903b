// Put in front of every shader: what the game says about the scene.

uniform mat4 u_params;

#define FOG_COLOUR u_params[0].rgb
#define FOG_START u_params[1].x
#define FOG_STEEPNESS u_params[1].y
#define DAYLIGHT u_params[1].z
#define NIGHT u_params[1].w
#define CAMERA u_params[2].xyz
#define MOONLIT u_params[0].w
#define SHADOWED u_params[2].w
#define PLAYER u_params[3].xyz
#define PLAYER_FLOOR u_params[3].w

const vec3 luminance = vec3(0.299, 0.587, 0.114);
const vec3 to_sun = vec3(0.42, 0.56, 0.71);
