# The release inputs: eight texts fixed when the application is built, written into a generated
# constants header. Each input left empty takes the value of the chosen profile:
#   release      the shipped values (the pinned offline-authority public key is supplied with the
#                build through NORVEK_OFFLINE_AUTHORITY_PUBLIC_KEY; no private key lives here);
#   development  the local back-office simulator on loopback.

set(NORVEK_RELEASE_PROFILE "release" CACHE STRING "Release input profile: release or development")
set_property(CACHE NORVEK_RELEASE_PROFILE PROPERTY STRINGS release development)
if(NOT NORVEK_RELEASE_PROFILE MATCHES "^(release|development)$")
  message(FATAL_ERROR "NORVEK_RELEASE_PROFILE must be release or development")
endif()

set(NORVEK_OFFLINE_AUTHORITY_PUBLIC_KEY "" CACHE STRING
  "Base64 of the 32-byte Ed25519 public key that signs offline authorities in this release")
set(NORVEK_DEV_BACKOFFICE_URL "http://127.0.0.1:8787" CACHE STRING
  "Back-office simulator address used by the development profile")

set(_norvek_release_inputs
  POS_API_BASE_URL POS_API_ALLOWED_HOSTS POS_MEDIA_ALLOWED_ORIGINS NORVEK_POS_ENVIRONMENT
  NORVEK_POS_RELEASE_VERSION FINANCE_CASHUP_V2_ENABLED NORVEK_POS_FEATURE_MANIFEST_JSON
  OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON)
foreach(input IN LISTS _norvek_release_inputs)
  set(${input} "" CACHE STRING "Release input ${input} (empty: the profile's value)")
endforeach()

set(_norvek_gates live_trial direct_marketing gift_cards loyalty service_charges tips_and_earnings
  offline_pos online_ordering consignment wholesale_purchasing_manufacturing support_data_access
  hardware_supply international_customers analytics_benchmarking)
set(_norvek_gate_members "")
foreach(gate IN LISTS _norvek_gates)
  list(APPEND _norvek_gate_members "\"${gate}\":\"blocked\"")
endforeach()
list(JOIN _norvek_gate_members "," _norvek_gate_members)
set(_norvek_manifest "{\"mainPos\":true,\"kds\":true,\"supportedDeviceTypes\":[\"MAIN_POS\",\"KDS\"],\"offlinePos\":false,\"loyalty\":false,\"giftCards\":false,\"tips\":false,\"serviceCharges\":false,\"legalFeatureGates\":{${_norvek_gate_members}}}")

# Writes the constants header of a profile to <output>; the build uses the chosen profile's, and a
# test reads the release profile's beside it.
function(norvek_write_release_inputs profile output)
  if(profile STREQUAL "development")
    string(REGEX REPLACE "^[a-zA-Z]+://([^/:]+).*$" "\\1" _norvek_dev_host "${NORVEK_DEV_BACKOFFICE_URL}")
    set(_default_POS_API_BASE_URL "${NORVEK_DEV_BACKOFFICE_URL}")
    set(_default_POS_API_ALLOWED_HOSTS "${_norvek_dev_host}")
    set(_default_POS_MEDIA_ALLOWED_ORIGINS "https://cdn.norvek-pos.com")
    # RFC 8032 test vector 1 public key: its seed is published, so development builds only.
    set(_default_OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON "{\"offline-authority-dev\":\"11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=\"}")
  else()
    set(_default_POS_API_BASE_URL "https://api.norvek-pos.com")
    set(_default_POS_API_ALLOWED_HOSTS "api.norvek-pos.com")
    set(_default_POS_MEDIA_ALLOWED_ORIGINS "https://api.norvek-pos.com,https://cdn.norvek-pos.com")
    if(NORVEK_OFFLINE_AUTHORITY_PUBLIC_KEY)
      set(_default_OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON "{\"offline-authority-2026-07\":\"${NORVEK_OFFLINE_AUTHORITY_PUBLIC_KEY}\"}")
    else()
      # Without the supplied key the start-up check refuses this build.
      set(_default_OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON "{}")
    endif()
  endif()
  set(_default_NORVEK_POS_ENVIRONMENT "beta")
  set(_default_NORVEK_POS_RELEASE_VERSION "${PROJECT_VERSION}")
  set(_default_FINANCE_CASHUP_V2_ENABLED "true")
  set(_default_NORVEK_POS_FEATURE_MANIFEST_JSON "${_norvek_manifest}")

  foreach(input IN LISTS _norvek_release_inputs)
    if("${${input}}" STREQUAL "")
      set(_value_${input} "${_default_${input}}")
    else()
      set(_value_${input} "${${input}}")
    endif()
    if(_value_${input} MATCHES "\\)norvek\"")
      message(FATAL_ERROR "Release input ${input} may not contain )norvek\"")
    endif()
  endforeach()

  set(NORVEK_RELEASE_IS_DEVELOPMENT "false")
  set(NORVEK_DEVELOPMENT_HOOKS 0)
  if(profile STREQUAL "development")
    set(NORVEK_RELEASE_IS_DEVELOPMENT "true")
    set(NORVEK_DEVELOPMENT_HOOKS 1)
  endif()

  file(CONFIGURE OUTPUT "${output}" @ONLY CONTENT [=[
// Generated from cmake/release_inputs.cmake; do not edit.
#pragma once

// Development hooks (the screenshot, the end-to-end probes, scripted walkthroughs) are compiled
// only into the development profile: code that reads one sits inside #if NORVEK_DEVELOPMENT_HOOKS.
#define NORVEK_DEVELOPMENT_HOOKS @NORVEK_DEVELOPMENT_HOOKS@

namespace norvek::release_inputs {

inline constexpr bool kDevelopmentProfile = @NORVEK_RELEASE_IS_DEVELOPMENT@;
inline constexpr const char* kPosApiBaseUrl = R"norvek(@_value_POS_API_BASE_URL@)norvek";
inline constexpr const char* kPosApiAllowedHosts = R"norvek(@_value_POS_API_ALLOWED_HOSTS@)norvek";
inline constexpr const char* kPosMediaAllowedOrigins = R"norvek(@_value_POS_MEDIA_ALLOWED_ORIGINS@)norvek";
inline constexpr const char* kNorvekPosEnvironment = R"norvek(@_value_NORVEK_POS_ENVIRONMENT@)norvek";
inline constexpr const char* kNorvekPosReleaseVersion = R"norvek(@_value_NORVEK_POS_RELEASE_VERSION@)norvek";
inline constexpr const char* kFinanceCashupV2Enabled = R"norvek(@_value_FINANCE_CASHUP_V2_ENABLED@)norvek";
inline constexpr const char* kNorvekPosFeatureManifestJson = R"norvek(@_value_NORVEK_POS_FEATURE_MANIFEST_JSON@)norvek";
inline constexpr const char* kOfflineAuthorityPublicKeysJson = R"norvek(@_value_OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON@)norvek";

}  // namespace norvek::release_inputs
]=])
endfunction()

norvek_write_release_inputs("${NORVEK_RELEASE_PROFILE}" "${PROJECT_BINARY_DIR}/generated/norvek_release_inputs.h")
