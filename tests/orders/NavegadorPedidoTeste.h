#pragma once
// The order browser as the order screens create it, its list open on one order of the demo
// company (-1: none) for the user of the session on `dia`.
#include <QDateTime>

#include "fixtures/Demo.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido.h"

namespace pedidoteste {

inline orders::TF_DigitacaoPedido* abreNavegador(int pedido, const QDate& dia) {
    auto* browser = platform::ui::Form::Create<orders::TF_DigitacaoPedido>(nullptr);
    auto* m = browser->MainTable;
    velmo::SubstituiTextoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = %1 ").arg(pedido));
    for (const char* p : {"REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA"})
        m->ParamByName(QString::fromLatin1(p)).setValue(0);
    m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(demo::Empresa);
    m->ParamByName(QStringLiteral("USUARIO")).setValue(velmo::RetornaUsuario());
    m->ParamByName(QStringLiteral("DATA")).setValue(QDateTime(dia, QTime(0, 0)));
    m->ParamByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(dia, QTime(0, 0)));
    m->Open();
    return browser;
}

}  // namespace pedidoteste
