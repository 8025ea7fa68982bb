/* A Weston module for tests: a seat with a pointer and a keyboard, driven
 * through a control socket, and a list of the desktop's windows.
 *
 * Weston's headless backend has no input devices. This module gives it one
 * the way a backend does: its events enter the compositor through the same
 * calls that libinput's devices use, so Weston picks the surface under the
 * pointer, moves the focus and sends wl_pointer and wl_keyboard events to the
 * client like for a mouse and a keyboard.
 *
 * The socket's path is in TAVRILO_WESTON_CONTROL. Commands, one a line:
 *   windows        -> "window X Y WIDTH HEIGHT APP_ID\tTITLE" per shown
 *                     window (its surface, in the desktop's coordinates),
 *                     then "end"
 *   click X Y      -> left button pressed and released at X, Y; "ok"
 *   key CODE       -> the key with this evdev code pressed and released; "ok"
 *   pixel X Y      -> "pixel RRGGBB", the colour Weston last drew there
 * Anything else is answered with "error". */

#define _GNU_SOURCE  /* accept4 */
#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <wayland-server-core.h>

/* Exported by libweston 10 for its backends; its installed headers leave
 * them out. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_pointer(struct weston_seat *seat);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]);

enum { kMaxLine = 256 };

struct test_input {
  struct weston_compositor *compositor;
  struct weston_seat seat;
  int listener;
};

struct control_client {
  struct test_input *input;
  int fd;
  struct wl_event_source *source;
  char line[kMaxLine];
  size_t used;
};

static void reply(struct control_client *client, const char *text) {
  size_t left = strlen(text);
  while (left > 0) {
    ssize_t written = write(client->fd, text, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text += written;
    left -= (size_t)written;
  }
}

static void list_windows(struct control_client *client) {
  struct weston_view *view;
  char line[kMaxLine * 2];
  wl_list_for_each(view, &client->input->compositor->view_list, link) {
    struct weston_surface *surface = view->surface;
    if (!weston_surface_is_desktop_surface(surface) || !weston_surface_is_mapped(surface)) continue;
    struct weston_desktop_surface *window = weston_surface_get_desktop_surface(surface);
    const char *app_id = weston_desktop_surface_get_app_id(window);
    const char *title = weston_desktop_surface_get_title(window);
    snprintf(line, sizeof line, "window %d %d %d %d %s\t%s\n", (int)view->geometry.x, (int)view->geometry.y,
             surface->width, surface->height, app_id ? app_id : "", title ? title : "");
    reply(client, line);
  }
  reply(client, "end\n");
}

static void click(struct test_input *input, double x, double y) {
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_motion_absolute(&input->seat, &now, x, y);
  notify_pointer_frame(&input->seat);
  notify_button(&input->seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
  notify_pointer_frame(&input->seat);
  weston_compositor_get_time(&now);
  notify_button(&input->seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
  notify_pointer_frame(&input->seat);
}

static void press_key(struct test_input *input, uint32_t code) {
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_key(&input->seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
  weston_compositor_get_time(&now);
  notify_key(&input->seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

static void read_pixel(struct control_client *client, int x, int y) {
  struct weston_compositor *compositor = client->input->compositor;
  struct weston_output *output;
  char line[kMaxLine];
  wl_list_for_each(output, &compositor->output_list, link) {
    const int left = x - output->x;
    const int top = y - output->y;
    if (left < 0 || top < 0 || left >= output->width || top >= output->height) continue;
    uint32_t argb = 0;
    if (compositor->renderer->read_pixels(output, PIXMAN_a8r8g8b8, &argb, (uint32_t)left, (uint32_t)top, 1, 1) < 0)
      break;
    snprintf(line, sizeof line, "pixel %06x\n", argb & 0xffffffu);
    reply(client, line);
    return;
  }
  reply(client, "error\n");
}

static void run_command(struct control_client *client, const char *command) {
  double x, y;
  unsigned code;
  int px, py;
  if (strcmp(command, "windows") == 0) {
    list_windows(client);
  } else if (sscanf(command, "click %lf %lf", &x, &y) == 2) {
    click(client->input, x, y);
    reply(client, "ok\n");
  } else if (sscanf(command, "pixel %d %d", &px, &py) == 2) {
    read_pixel(client, px, py);
  } else if (sscanf(command, "key %u", &code) == 1) {
    press_key(client->input, code);
    reply(client, "ok\n");
  } else {
    reply(client, "error\n");
  }
}

static void close_client(struct control_client *client) {
  wl_event_source_remove(client->source);
  close(client->fd);
  free(client);
}

static int read_commands(int fd, uint32_t mask, void *data) {
  struct control_client *client = data;
  (void)mask;
  char bytes[kMaxLine];
  ssize_t got = read(fd, bytes, sizeof bytes);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
  if (got <= 0) {
    close_client(client);
    return 0;
  }
  for (ssize_t i = 0; i < got; ++i) {
    if (bytes[i] == '\n') {
      client->line[client->used] = '\0';
      run_command(client, client->line);
      client->used = 0;
    } else if (client->used + 1 < sizeof client->line) {
      client->line[client->used++] = bytes[i];
    }
  }
  return 0;
}

static int accept_client(int fd, uint32_t mask, void *data) {
  struct test_input *input = data;
  (void)mask;
  int client_fd = accept4(fd, NULL, NULL, SOCK_CLOEXEC);
  if (client_fd < 0) return 0;
  struct control_client *client = calloc(1, sizeof *client);
  if (!client) {
    close(client_fd);
    return 0;
  }
  client->input = input;
  client->fd = client_fd;
  struct wl_event_loop *loop = wl_display_get_event_loop(input->compositor->wl_display);
  client->source = wl_event_loop_add_fd(loop, client_fd, WL_EVENT_READABLE, read_commands, client);
  return 0;
}

static int listen_on(const char *path) {
  struct sockaddr_un address = {.sun_family = AF_UNIX};
  if (strlen(path) >= sizeof address.sun_path) return -1;
  strcpy(address.sun_path, path);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  unlink(path);
  if (bind(fd, (struct sockaddr *)&address, sizeof address) < 0 || listen(fd, 4) < 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]) {
  (void)argc;
  (void)argv;
  const char *path = getenv("TAVRILO_WESTON_CONTROL");
  if (!path) {
    weston_log("weston_test_input: TAVRILO_WESTON_CONTROL names no socket\n");
    return -1;
  }
  struct test_input *input = calloc(1, sizeof *input);
  if (!input) return -1;
  input->compositor = compositor;
  weston_seat_init(&input->seat, compositor, "tavrilo-test");
  if (weston_seat_init_pointer(&input->seat) < 0 || weston_seat_init_keyboard(&input->seat, NULL) < 0) {
    weston_log("weston_test_input: no pointer or keyboard\n");
    return -1;
  }
  input->listener = listen_on(path);
  if (input->listener < 0) {
    weston_log("weston_test_input: cannot listen on %s: %s\n", path, strerror(errno));
    return -1;
  }
  struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
  wl_event_loop_add_fd(loop, input->listener, WL_EVENT_READABLE, accept_client, input);
  weston_log("weston_test_input: listening on %s\n", path);
  return 0;
}
