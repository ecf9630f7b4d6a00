// The empty window that the game is measured against: SDL's "opengl" renderer draws one texture, then the
// program waits for events and draws again only when the window is exposed. Not a benchmark of its own: the
// window's scripts build and start it.
#include <SDL2/SDL.h>
int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
  static Uint32 pixels[64 * 64];
  for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0xff000000u | (i * 2654435761u >> 8);
  SDL_UpdateTexture(texture, nullptr, pixels, 64 * 4);
  SDL_ShowWindow(window);
  const auto draw = [&] {
    SDL_RenderClear(renderer);
    const SDL_Rect place{100, 100, 256, 256};
    SDL_RenderCopy(renderer, texture, nullptr, &place);
    SDL_RenderPresent(renderer);
  };
  draw();
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
  }
}
