# The settings of the game's identity that the packages and the game's own
# About page both show: read before any program is configured.

set(TAVRILO_HOMEPAGE_URL "https://example.org/tavrilo" CACHE STRING "The game's home page, for the metainfo")
set(TAVRILO_BUGTRACKER_URL "${TAVRILO_HOMEPAGE_URL}/issues" CACHE STRING
    "Where players report bugs, for the metainfo and the About page")
set(TAVRILO_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX expression of the game's licence")
set(TAVRILO_DEVELOPER_NAME "The Tavrilo developers")
