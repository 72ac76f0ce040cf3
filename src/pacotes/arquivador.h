// The archive library (libarchive), loaded only when a pack is shared. Linked,
// it would bring its own libraries (libxml2, ICU, nettle, the compressors...)
// into every run, 1.6 MiB of play's resident memory for what --export-pack and
// --import-pack alone use; so the game takes the few functions it calls by
// dlsym, the first time it asks for them. Its headers still give the types and
// the constants at build time.
#pragma once
#include <archive.h>
#include <archive_entry.h>

#include <string>

// The library's name as the loader looks for it: the soname of libarchive 3.
constexpr const char* BIBLIOTECA_DO_ARQUIVADOR = "libarchive.so.13";

// The functions the sharing of packs calls, one name each, as the library has it.
#define FUNCOES_DO_ARQUIVADOR(F)                                                                              \
    F(archive_error_string) F(archive_free)                                                                   \
    F(archive_write_new) F(archive_write_add_filter_gzip) F(archive_write_set_format_pax_restricted)          \
    F(archive_write_set_bytes_in_last_block) F(archive_write_open) F(archive_write_header)                    \
    F(archive_write_data) F(archive_write_close)                                                               \
    F(archive_read_new) F(archive_read_support_filter_gzip) F(archive_read_support_format_tar)               \
    F(archive_read_open_memory) F(archive_read_next_header) F(archive_read_data)                              \
    F(archive_entry_new) F(archive_entry_free) F(archive_entry_set_pathname) F(archive_entry_set_filetype)    \
    F(archive_entry_set_perm) F(archive_entry_set_size) F(archive_entry_set_mtime) F(archive_entry_pathname)  \
    F(archive_entry_hardlink) F(archive_entry_symlink) F(archive_entry_filetype) F(archive_entry_size)

struct Arquivador {
#define KESSARIN_CAMPO(f) decltype(&::f) f;
    FUNCOES_DO_ARQUIVADOR(KESSARIN_CAMPO)
#undef KESSARIN_CAMPO
};

// The library's functions, loaded the first time (and kept for the run); null
// when it cannot be, with erro the one line of why: "cannot share packs:
// libarchive.so.13: " and what the loader said.
const Arquivador* arquivador(std::string& erro);
