"""The game network's encryption: AES-256-CBC with PKCS#7 in OpenSSL's salted format ("Salted__", an 8-byte
salt, the ciphertext; standard Base64), key and IV by EVP_BytesToKey with MD5 and one iteration. The standard
library has no AES, so the system's libcrypto does the cipher work through ctypes."""
import base64
import ctypes
import ctypes.util
import os

MAGIC = b"Salted__"
_KEY_BYTES, _IV_BYTES, _BLOCK = 32, 16, 16


class DecryptError(ValueError):
    pass


def _load():
    name = ctypes.util.find_library("crypto") or "libcrypto.so.3"
    lib = ctypes.CDLL(name)
    lib.EVP_aes_256_cbc.restype = ctypes.c_void_p
    lib.EVP_md5.restype = ctypes.c_void_p
    lib.EVP_CIPHER_CTX_new.restype = ctypes.c_void_p
    lib.EVP_CIPHER_CTX_free.argtypes = [ctypes.c_void_p]
    lib.EVP_BytesToKey.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int,
                                   ctypes.c_int, ctypes.c_char_p, ctypes.c_char_p]
    init = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
    update = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int), ctypes.c_char_p, ctypes.c_int]
    final = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    for prefix in ("Encrypt", "Decrypt"):
        getattr(lib, "EVP_%sInit_ex" % prefix).argtypes = init
        getattr(lib, "EVP_%sUpdate" % prefix).argtypes = update
        getattr(lib, "EVP_%sFinal_ex" % prefix).argtypes = final
    return lib


_lib = _load()


def _key_and_iv(passphrase, salt):
    key, iv = ctypes.create_string_buffer(_KEY_BYTES), ctypes.create_string_buffer(_IV_BYTES)
    if _lib.EVP_BytesToKey(_lib.EVP_aes_256_cbc(), _lib.EVP_md5(), salt, passphrase, len(passphrase), 1,
                           key, iv) != _KEY_BYTES:
        raise DecryptError("key derivation failed")
    return key.raw, iv.raw


def _run(prefix, passphrase, salt, data):
    key, iv = _key_and_iv(passphrase, salt)
    ctx = _lib.EVP_CIPHER_CTX_new()
    if not ctx:
        raise MemoryError("no cipher context")
    try:
        out = ctypes.create_string_buffer(len(data) + 2 * _BLOCK)
        written, tail = ctypes.c_int(0), ctypes.c_int(0)
        ok = getattr(_lib, "EVP_%sInit_ex" % prefix)(ctx, _lib.EVP_aes_256_cbc(), None, key, iv) == 1
        ok = ok and getattr(_lib, "EVP_%sUpdate" % prefix)(ctx, out, ctypes.byref(written), data, len(data)) == 1
        ok = ok and getattr(_lib, "EVP_%sFinal_ex" % prefix)(
            ctx, ctypes.cast(ctypes.addressof(out) + written.value, ctypes.c_char_p), ctypes.byref(tail)) == 1
        if not ok:
            raise DecryptError("the text does not decrypt with this secret")
        return out.raw[:written.value + tail.value]
    finally:
        _lib.EVP_CIPHER_CTX_free(ctx)


def encrypt(plain_text, secret):
    """Base64 text (no line breaks) of the salted ciphertext of the UTF-8 text; a new random salt every call."""
    salt = os.urandom(8)
    cipher = _run("Encrypt", secret.encode("utf-8"), salt, plain_text.encode("utf-8"))
    return base64.b64encode(MAGIC + salt + cipher).decode("ascii")


def decrypt(encrypted_text, secret):
    """The UTF-8 text of a salted Base64 ciphertext; line feeds in the Base64 are ignored."""
    text = encrypted_text.replace("\r", "").replace("\n", "") if isinstance(encrypted_text, str) else ""
    try:
        raw = base64.b64decode(text, validate=True)
    except ValueError as error:
        raise DecryptError("not Base64") from error
    if len(raw) < len(MAGIC) + 8 + _BLOCK or not raw.startswith(MAGIC) or (len(raw) - 16) % _BLOCK:
        raise DecryptError("not a salted ciphertext")
    plain = _run("Decrypt", secret.encode("utf-8"), raw[8:16], raw[16:])
    try:
        return plain.decode("utf-8")
    except UnicodeDecodeError as error:
        raise DecryptError("not UTF-8 text") from error
