#pragma once
// Pure text, number, check-digit and hash routines used by the print routines, the slip code
// and the e-document panels. None touches the database.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "platform/rtl/Decimal.h"

namespace Rotinas {

// ---- padding and trimming (only the blank character counts as a blank) ----
QString SomenteNumeros(const QString& texto);
QString RemoveEspacosDireita(const QString& texto);
QString RemoveEspacosEsquerda(const QString& texto);
QString RemoveEspacos(const QString& texto);
// Padding never cuts. The pad count is taken from the untrimmed text, so a text with
// surrounding blanks comes out shorter than the width.
QString AlinhaDireita(const QString& texto, int largura);
QString AlinhaEsquerda(const QString& texto, int largura);
QString ZerosEsquerda(const QString& texto, int largura);
QString ReplicaCaractere(QChar caractere, int quantidade);
QString ReplicaTexto(const QString& texto, int quantidade);
QString Espacos(int quantidade);
QString TrocaCaractere(const QString& texto, QChar caractere, QChar substituto);
// Deletes `quantidade` characters from `posicao` (1-based); outside the text nothing changes.
QString ApagaTexto(const QString& texto, int posicao, int quantidade);
// "Janeiro" … "Dezembro"; another month raises EConvertError.
QString NomeMes(int mes);
void DecodificaDataHora(const QDateTime& dataHora, std::uint16_t& ano, std::uint16_t& mes, std::uint16_t& dia,
                        std::uint16_t& hora, std::uint16_t& minuto, std::uint16_t& segundo,
                        std::uint16_t& milissegundo);
QDate PrimeiroDiaMes(const QDate& data);
// The list screens' periods, in their combo's order: "Hoje", "Ontem", "Esta Semana", "Semana
// Passada", "Este Mês", "Mês Passado" (weeks begin on Monday); false for any other item (the
// custom period, whose dates the screen's edits give).
enum PeriodoLista { Hoje, Ontem, EstaSemana, SemanaPassada, EsteMes, MesPassado, PeriodoPersonalizado };
bool DatasDoPeriodo(int item, const QDate& hoje, QDate& inicial, QDate& final_);
QVariant NVL(const QVariant& valor, const QVariant& substituto);
// Full path of the file of the library (or program) this code is linked into.
QString CaminhoModulo();

// ---- accents and numbers ----
// The printers' accent table: each listed character replaced (some by a blank), the rest kept.
QString RemoveAcentos(const QString& texto);
// Only the accented vowels, Ç and Ñ lose their accent; the case is kept.
QString TiraAcentos(const QString& texto);
// The digits as a 14-digit number with leading zeros ("00000000000000" for none).
QString CNPJNumerico(const QString& texto);
// Brazilian number text ("1.234,56"); the default when it does not read as a number.
double TextoParaValor(const QString& texto, double padrao);
rtl::Decimal TextoParaValor(const QString& texto, const rtl::Decimal& padrao);
// Rounded to `decimais` places, an exact half to the even neighbour. The double form works on
// the value's decimal text (15 significant digits), not on its binary neighbour.
rtl::Decimal Arredonda(int decimais, const rtl::Decimal& valor);
double Arredonda(int decimais, double valor);
// Cut to `decimais` places toward zero.
rtl::Decimal TruncaValor(int decimais, const rtl::Decimal& valor);

// ---- check digits ----
// Weights 2, 3, … up to `pesoMaximo`, then 2 again, from the rightmost digit. With
// `restoPuro` the bare sum modulo 11; otherwise 11 − r, or 0 when r is 0 or 1.
// A character that is not a digit raises EConvertError.
QString Modulo11(const QString& digitos, int pesoMaximo, bool restoPuro);
// Modulus 10 (weights 2, 1 … summing the digits of each product) or 11 (weights 2 … 9);
// characters that are not digits are skipped. Another modulus raises EConvertError.
int DigitoVerificador(const QString& numero, int modulo);
QString DigitoVerificador7(const QString& numero);
// Bank-slip bar code (44 digits) and typed line (47 digits). A text of another length is not
// valid; a character that is not a digit raises EConvertError. The bar code's general check digit
// (position 5) covers every other digit, the amount among them; the typed line is valid when its
// three field digits match and so does the general digit (position 33) of the bar code it stands
// for, which a changed due factor or amount (positions 34-47) breaks.
bool ValidaCodigoBarras(const QString& codigo);
bool ValidaLinhaDigitavel(const QString& linha);
// The bar code a typed line stands for: its characters 1-3, 4, 33, 34-47, 5-9, 11-20 and 22-31.
// No checks.
QString CodigoBarrasDaLinhaDigitavel(const QString& linha);

// ---- SHA-1 and the radix-64 encoder ----
// Texts are hashed one byte per character; a character above 255 raises EConvertError.
QByteArray SHA1Texto(const QString& texto);
QString SHA1Hex(const QByteArray& digest);
// Radix-64 with the alphabet "0123456789ABC…xyz+/" and no padding.
QString CodificaBase64(const QString& texto);

struct TSHA1Context {
    alignas(8) unsigned char estado[128];
};
void SHA1Inicia(TSHA1Context& contexto);
void SHA1Atualiza(TSHA1Context& contexto, const QByteArray& dados);
// The compression step over one block of 64 bytes (the length count is not changed).
void SHA1Transforma(TSHA1Context& contexto, const unsigned char* bloco64);
QByteArray SHA1Finaliza(TSHA1Context& contexto);

}  // namespace Rotinas
