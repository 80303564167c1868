/*
 * Declares an input listener that is also a network entity: the actions of InputListener, a
 * one-byte command form of them, and the two ids that tie the object to a client and to its
 * messages. The ownership test compares against the client id and the message filter against the
 * shared message id, so both have to be set to fit the runner.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/entity/i_network_entity.h"
#include "engine/core/object.h"
#include "run/runner/input_listener.h"

#include "net/transport/unetwork.h"

// The input of a networked runner: the actions act only on the peer whose local client id is
// `clientId`, also when they come from a received one-byte command.
class MultiplayerInputListener : public InputListener, public KxMultiplayer::INetworkEntity {
    ENGINE_COMPONENT(MultiplayerInputListener)
public:
    // The values are the bytes read from messages, so renumbering them changes what a received
    // byte does: 3 is Jump, 4 is Crouch.
    enum class MultiplayerInputCommand : std::uint8_t {
        None = 0, MoveLeft = 1, MoveRight = 2, Jump = 3, Crouch = 4, UseBoard = 5, UsePickup = 6
    };

    static void Describe(engine::TypeBuilder<MultiplayerInputListener>& type);

    void Jump() override;
    void Crouch() override;
    void MoveLeft() override;
    void MoveRight() override;
    void UseBoard() override;
    // No command is ever sent.
    void SendCommand(MultiplayerInputCommand /*command*/) {}
    void ExcecuteCommand(MultiplayerInputCommand command);

    // INetworkEntity.
    std::string_view sharedMessageId() const override { return m_sharedMessageId; }
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    void OnNetworkConnected(std::string_view /*clientId*/) override {}
    void OnNetworkDisconnected(std::string_view /*clientId*/) override {}

    virtual UNetwork* network() const { return m_network.Get(); }
    // Only swaps the reference; it neither leaves the old transport's listeners nor joins the new
    // one's.
    virtual void SetNetwork(UNetwork* network) { m_network = network; }
    virtual void RegisterToNetwork();
    virtual void UnregisterToNetwork();

    const std::string& clientId() const { return m_clientId; }
    // Copies the text, so the caller's view need not outlive the call.
    void SetClientId(std::string_view id) { m_clientId = id; }
    void SetSharedMessageId(std::string_view id) { m_sharedMessageId = id; }

    void Start() override;
    void OnDestroy() override;

private:
    bool IsLocal() const;

    std::string m_clientId;
    std::string m_sharedMessageId;
    engine::Ref<UNetwork> m_network;
};
