#pragma once

// Checks for developers of what the machine provides. They report on standard output.

/// Makes an RSA key, then encrypts and decrypts a text with it: 0 if the text came back, else 1.
int test_rsa();

/// Encrypts and decrypts one Twofish block in CBC mode: 0 if the block came back, else -1.
int test_cbc();

/// Prints the language code and the locale.
void __TestCode();
