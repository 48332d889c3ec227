#pragma once
// A published layout as data: one row per element or attribute of the document, in schema order,
// read from the layout's table (data/fiscal/leiautes). A TX2 key is the row's tag, "_" and its
// field id ("cUF_B02"), compared without letter case.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::fiscal {

struct Tamanho {
    // Text: lengths; number: digits, or integer digits and decimals ("13v2", "3v2-4").
    struct Faixa {
        int minimo = 0, maximo = 0;
    };
    std::vector<Faixa> alternativas;  // "2|8": either; "1-60": one range
    bool decimal = false;
    int inteiros = 0, decimaisMin = 0, decimaisMax = 0;
    QString texto;
    bool aceitaVazio() const;
};

struct Condicao {
    QString chave;        // lower-case TX2 key
    QStringList valores;  // empty: the key must carry a value
};

struct Campo {
    int indice = 0;
    QString id, caminho, tag;
    bool atributo = false, grupo = false;
    char tipo = 'C';  // G, C, N, D
    Tamanho tamanho;
    int minimo = 1, maximo = 1;  // maximo -1: unbounded
    int escolha = 0, ramo = 0;   // 0: not an alternative of a schema choice
    bool escolhaOpcional = false;
    std::vector<Condicao> condicoes;
    QString parte;  // the TX2 marker that opens one occurrence of the group
    int pai = -1;   // row of the enclosing group
    QString chave() const { return tag + u'_' + id; }
    bool repetivel() const { return maximo != 1; }
};

class Leiaute {
public:
    // The table of a layout version ("nfe-4.00"), read once per process from the kit's data
    // folder. Raises ErroKit when the table is missing or malformed.
    static const Leiaute& Carrega(const QString& versao);
    // A table from its text (tests, tools).
    static Leiaute DoTexto(const QString& texto, const QString& origem);

    const std::vector<Campo>& campos() const { return campos_; }
    const Campo& campo(int i) const { return campos_[static_cast<size_t>(i)]; }
    // The rows a key names (several where the layout repeats a field in alternative groups).
    const std::vector<int>* porChave(const QString& chave) const;
    // The group row opened by a TX2 marker ("ITEM", "COBRANCA", "Nref") below a given row.
    int parte(const QString& nome, int dentroDe) const;
    bool descendeDe(int linha, int ancestral) const;
    // The chain of rows from a row up to (not including) an ancestor.
    std::vector<int> caminhoAte(int linha, int ancestral) const;
    // The first mandatory field of a group with its key, for naming what is missing.
    QString primeiraChaveObrigatoria(int grupo) const;
    const std::vector<int>& filhos(int grupo) const;
    // The rows that are alternatives of a schema choice.
    const std::vector<int>& alternativas(int escolha) const;

private:
    std::vector<Campo> campos_;
    QHash<QString, std::vector<int>> chaves_;
    std::vector<std::vector<int>> filhos_;
    QHash<int, std::vector<int>> alternativas_;
};

// The folder of the kit's data (schemas and layout tables): VELMO_DADOS_FISCAIS when set, else
// "data/fiscal" beside the running program or up to three folders above it.
QString PastaDados();

}  // namespace platform::fiscal
