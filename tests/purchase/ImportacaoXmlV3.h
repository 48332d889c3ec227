#pragma once
// The third-generation import screen as its callers begin with it: created for the demo company,
// the document put in and read.
#include <QPointer>

#include <functional>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/U_Telas.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace importacaov3 {

using TelaV3 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// A new screen in `tela` (the one before freed) with the document read.
template <class Tela = TelaV3>
TelaV3& LeDocumentoV3(QPointer<TelaV3>& tela, const QByteArray& xml, const char* especie) {
    if (tela) tela->Free();
    tela = platform::ui::Form::Create<Tela>(nullptr);
    tela->CodigoEmpresa = demo::Empresa;
    tela->nEspecie = QString::fromLatin1(especie);
    tela->XMLDocument1.Active = false;
    tela->XMLDocument1.XML = xml;
    tela->ExecutaWS(tela->nEspecie);
    return *tela;
}

// An advance title `id` of the demo supplier to company 1, approved; paid out unless said.
inline std::string AdiantamentoSql(long long id, const char* valor, bool liquidado = true, const char* vencimento = "2026-12-01") {
    const std::string n = std::to_string(id);
    return "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, parcela, numero_titulo, codigo_fornecedor, codigo_empresa, origem, "
           "valor, data_emissao, data_vencimento, data_baixa, situacao_aprovacao) VALUES (" +
           n + ", 1, 'A" + n + "', 9471, 1, 'A', " + valor + ", DATE '2026-11-01', DATE '" + vencimento + "', " +
           (liquidado ? "DATE '2026-11-05'" : "NULL") + ", 'A')";
}

// The CT-e `c` entered in `categoria` as the freight entry drives the screen (issued on 15/12/2026,
// entered on 16/12/2026), `ajusta` changing the request first; the error it ends with (empty: none).
inline QString ImportaCTeSemUsuario(const fakes::CTeFornecedor& c, int categoria,
                                    const std::function<void(velmo::telas::ImportaXmlCTe&)>& ajusta = {}) {
    velmo::telas::ImportaXmlCTe pedido;
    pedido.codigoEmpresa = demo::Empresa;
    pedido.ufEmpresa = QStringLiteral("SP");
    pedido.chaveAcesso = c.chave;
    pedido.especie = QStringLiteral("CTE");
    pedido.xml = QString::fromUtf8(fakes::DocumentoCTeFornecedor(c));
    pedido.dataEmissao = QDate(2026, 12, 15);
    pedido.dataEntrada = QDate(2026, 12, 16);
    pedido.categoriaEntrada = categoria;
    if (ajusta) ajusta(pedido);
    velmo::ImportacaoXMLEmAndamento = true;
    try {
        platform::ui::ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3), nullptr, pedido);
    } catch (const std::exception& e) {
        return platform::ui::ExceptionMessage(e);
    }
    return {};
}

// What the demo's category 4870 learned (CFOP 5101 as 1101, ICMS 000 as 090 and 060 as 060, IPI
// 000 as 03, PIS/COFINS 07 as 70), for `categoria`.
inline std::string AprendidoComo4870Sql(int categoria) {
    const std::string c = std::to_string(categoria);
    return "INSERT INTO velmo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
           "codigo_natureza_operacao_para) VALUES (" + c + ", '5101', '1101');"
           "INSERT INTO velmo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) VALUES (" + c +
           ", '000', '090'), (" + c + ", '060', '060');"
           "INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
           "codigo_situacao_ipi_para) VALUES (" + c + ", '000', '03');"
           "INSERT INTO velmo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) "
           "VALUES (" + c + ", '07', '70')";
}

}  // namespace importacaov3
