# Writes the winget manifest of the installer that CPack has just made (CPack runs this
# script after packaging, CPACK_POST_BUILD_SCRIPTS): the version, installer and defaultLocale
# files of manifest schema 1.6, from the project's version and the installer's SHA-256, laid
# out as in the winget-pkgs repository under <package directory>/winget/.
#
# The installer's address is CPACK_PLATEWISE_DOWNLOAD_URL followed by its file name; the
# installer itself (signed, when a certificate is configured) is what the hash is taken of.

cmake_policy(VERSION 3.25)

set(installer "")
foreach(file IN LISTS CPACK_PACKAGE_FILES)
    if(file MATCHES "\\.exe$")
        set(installer "${file}")
    endif()
endforeach()
if(installer STREQUAL "")
    return() # the zip's turn
endif()

set(identifier "${CPACK_PLATEWISE_WINGET_ID}")
set(version "${CPACK_PACKAGE_VERSION}")
set(locale en-US)
set(schema_version 1.6.0)
file(SHA256 "${installer}" sha256)
string(TOUPPER "${sha256}" sha256)
get_filename_component(installer_name "${installer}" NAME)
set(url "${CPACK_PLATEWISE_DOWNLOAD_URL}${installer_name}")

# "PublisherName.PackageName" lives under manifests/<first letter>/PublisherName/PackageName.
string(REPLACE "." "/" id_path "${identifier}")
string(SUBSTRING "${identifier}" 0 1 first_letter)
string(TOLOWER "${first_letter}" first_letter)
set(directory "${CPACK_PACKAGE_DIRECTORY}/winget/manifests/${first_letter}/${id_path}/${version}")
file(REMOVE_RECURSE "${directory}")

# A YAML string in double quotes.
function(quoted text result)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${result} "\"${text}\"" PARENT_SCOPE)
endfunction()
foreach(name identifier version locale sha256 url)
    quoted("${${name}}" q_${name})
endforeach()
quoted("${CPACK_PACKAGE_VENDOR}" q_publisher)
quoted("${CPACK_NSIS_PACKAGE_NAME}" q_name)
quoted("${CPACK_PACKAGE_HOMEPAGE_URL}" q_homepage)
quoted("${CPACK_NSIS_HELP_LINK}" q_support)
quoted("${CPACK_PLATEWISE_LICENSE}" q_license)
quoted("${CPACK_PLATEWISE_COPYRIGHT}" q_copyright)
quoted("${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" q_description)
quoted("${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}" q_product_code)

function(write_manifest file type body)
    file(WRITE "${directory}/${identifier}${file}.yaml"
"# Made by Platewise's build (packaging/windows/winget_manifest.cmake).
# yaml-language-server: $schema=https://aka.ms/winget-manifest.${type}.${schema_version}.schema.json

${body}ManifestType: ${type}
ManifestVersion: ${schema_version}
")
endfunction()

write_manifest("" version "PackageIdentifier: ${q_identifier}
PackageVersion: ${q_version}
DefaultLocale: ${q_locale}
")

# One installer for both scopes: for the current user by default, for every user with
# /AllUsers (which needs administrator rights). Upgrades install over the version there is.
write_manifest(".installer" installer "PackageIdentifier: ${q_identifier}
PackageVersion: ${q_version}
InstallerType: nullsoft
InstallModes:
  - interactive
  - silent
UpgradeBehavior: install
ProductCode: ${q_product_code}
AppsAndFeaturesEntries:
  - DisplayName: ${q_name}
    Publisher: ${q_publisher}
    DisplayVersion: ${q_version}
    ProductCode: ${q_product_code}
Installers:
  - Architecture: x64
    Scope: user
    InstallerUrl: ${q_url}
    InstallerSha256: ${q_sha256}
    InstallerSwitches:
      Custom: /CurrentUser
  - Architecture: x64
    Scope: machine
    InstallerUrl: ${q_url}
    InstallerSha256: ${q_sha256}
    ElevationRequirement: elevationRequired
    InstallerSwitches:
      Custom: /AllUsers
")

write_manifest(".locale.${locale}" defaultLocale "PackageIdentifier: ${q_identifier}
PackageVersion: ${q_version}
PackageLocale: ${q_locale}
Publisher: ${q_publisher}
PublisherUrl: ${q_homepage}
PublisherSupportUrl: ${q_support}
PackageName: ${q_name}
PackageUrl: ${q_homepage}
License: ${q_license}
Copyright: ${q_copyright}
ShortDescription: ${q_description}
Moniker: platewise
Tags:
  - nissan
  - 300zx
  - vin
")
message(STATUS "winget manifest: ${directory}")
